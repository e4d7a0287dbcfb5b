#include "economy/pets/PetsOnScreen.h"

#include "shell/Context.h"

namespace economy
{
namespace
{
float GetStoppingDistance(int place)
{
    constexpr float firstDistance = 2.3f;
    constexpr float spacing = 1.7f;
    return firstDistance + spacing * static_cast<float>(place);
}
}

PetsOnScreen::PetsOnScreen(shell::Context& context, const engine::Body& player)
    : stats(context.stats), owner(context.loop)
{
    for (const state::PetId id : state::allPets)
        pets.emplace_back(context.stage, player, id);
    CheckPets();
    owner.Listen(context.stats.onPetUpdated, [this] { CheckPets(); });
    owner.On(engine::Phase::LateUpdate, [this](float frameTime) { FollowPlayer(frameTime); });
}

void PetsOnScreen::CheckPets()
{
    for (const state::PetId id : state::allPets)
        pets.at(engine::Index(id)).body.isActive = stats.GetPet(id).isPetOpen;
    ResetPos();
}

void PetsOnScreen::ResetPos()
{
    int place = 0;
    for (PetFollow& pet : pets)
        if (pet.body.isActive)
            pet.ResetPos(GetStoppingDistance(place++));
}

void PetsOnScreen::DeactivatePetsOnArenaEntrance()
{
    for (PetFollow& pet : pets)
        pet.body.isActive = false;
}

void PetsOnScreen::FollowPlayer(float frameTime)
{
    std::vector<PetFollow*> file;
    for (PetFollow& pet : pets)
        if (pet.body.isActive)
            file.push_back(&pet);
    if (file.empty())
        return;
    std::ranges::sort(file, {}, [](const PetFollow* pet) { return std::abs(pet->GetOffsetToPlayer()); });

    const float moveSpeed = std::max(static_cast<float>(stats.GetMoveSpeed().value) - 1, 0.0f);
    int leftPlaces = 0;
    int rightPlaces = 0;
    for (PetFollow* pet : file)
    {
        int& places = pet->GetOffsetToPlayer() > 0 ? leftPlaces : rightPlaces;
        pet->Follow(GetStoppingDistance(places++), moveSpeed * frameTime);
    }
}
}

/*
 * Creates a pet for every id and shows those that are owned. On each late update the shown pets
 * are sorted by their distance from the hero, given stopping distances from the nearest outwards,
 * and moved. Places are handed out afresh each time, so none is remembered between frames.
 */
#include "economy/pets/PetsOnScreen.h"

#include "shell/Context.h"

namespace economy
{
namespace
{
/// Hands out the places of one file, from the hero outwards.
class Places
{
public:
    /// The stopping distance of the next free place at the pet's height.
    float Take(const PetFollow& pet)
    {
        constexpr float spacing = 1.65f;
        float& next = pet.isFlying ? nextInTheAir : nextOnTheGround;
        // Returns the current place and moves the counter on: 2, 3.65, 5.3 on the ground and 2.7,
        // 4.35 in the air.
        return std::exchange(next, next + spacing);
    }

private:
    float nextOnTheGround = 2;
    float nextInTheAir = 2.7f;
};
}

PetsOnScreen::PetsOnScreen(shell::Context& context, const engine::Body& player)
    : stats(context.stats), owner(context.loop)
{
    // Pets are later looked up by the index of their id, so they must be added in that order.
    for (const state::PetId id : state::allPets)
        pets.emplace_back(context.stage, player, id);
    CheckPets();
    owner.Listen(context.stats.onPetUpdated, [this] { CheckPets(); });
    owner.On(engine::Phase::LateUpdate, [this](float frameTime) { FollowPlayer(frameTime); });
}

void PetsOnScreen::CheckPets()
{
    // Sets every pet anew from the record, so it also brings back owned pets that the arena
    // entrance hid.
    for (const state::PetId id : state::allPets)
        pets.at(engine::Index(id)).body.isActive = stats.GetPet(id).isPetOpen;
    ResetPos();
}

void PetsOnScreen::ResetPos()
{
    Places places;
    for (PetFollow& pet : pets)
        if (pet.body.isActive)
            pet.ResetPos(places.Take(pet));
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
    // The order matters, because Places gives its nearest place to whoever asks first.
    std::ranges::sort(file, {}, [](const PetFollow* pet) { return std::abs(pet->GetOffsetToPlayer()); });

    // One less than the move speed statistic, but never negative: 5 gives 4, and 0.5 gives 0.
    const float moveSpeed = std::max(static_cast<float>(stats.GetMoveSpeed().value) - 1, 0.0f);
    Places leftPlaces;
    Places rightPlaces;
    for (PetFollow* pet : file)
    {
        // A positive offset means that the hero is to the pet's right, so the pet stands on his
        // left.
        Places& places = pet->GetOffsetToPlayer() > 0 ? leftPlaces : rightPlaces;
        pet->Follow(places.Take(*pet), moveSpeed * frameTime);
    }
}
}

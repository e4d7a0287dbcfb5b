#pragma once

#include "economy/pets/PetFollow.h"
#include "engine/core/Owner.h"

#include <deque>

namespace shell
{
struct Context;
}

namespace state
{
class StatsManager;
}

namespace economy
{
/// The owned pets, who follow the hero in two files, on the ground and in the air, so that all five fit behind him.
///
/// A pet's place in its file is not fixed: on each side of the hero, the nearest takes the first place. So when he
/// turns and walks through them, none has to overtake another, and none ever covers another.
class PetsOnScreen
{
public:
    PetsOnScreen(shell::Context& context, const engine::Body& player);

    /// Shows the owned pets and lines them up behind the hero.
    void CheckPets();
    void DeactivatePetsOnArenaEntrance();
    /// Lines up those that are shown, for when the hero has been put somewhere else.
    void ResetPos();

    const engine::Body& GetBody(state::PetId id) const { return pets.at(engine::Index(id)).body; }

private:
    void FollowPlayer(float frameTime);

    const state::StatsManager& stats;
    std::deque<PetFollow> pets;
    engine::Owner owner;
};
}

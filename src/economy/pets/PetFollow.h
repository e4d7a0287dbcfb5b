#pragma once

#include "engine/stage/Actors.h"
#include "state/record/Ids.h"

namespace economy
{
/// The name of both the pet's portrait and its skeleton.
std::string GetPetArt(state::PetId id);

/// One pet in the world, which walks or flies after the hero and always faces him.
class PetFollow
{
public:
    PetFollow(engine::Stage& stage, const engine::Body& player, state::PetId id);

    /// Puts it that far behind the hero.
    void ResetPos(float stoppingDistance);
    /// Walks at most `step` units towards the hero, and no nearer than `stoppingDistance`.
    void Follow(float stoppingDistance, float step);

    /// Positive while the hero is to its right.
    float GetOffsetToPlayer() const { return player.position.x - body.position.x; }

    /// It keeps above the heads of those that walk.
    const bool isFlying;
    engine::Body body;

private:
    void ChangeAnimation(std::string_view animationName);

    const engine::Body& player;
    engine::Figure figure;
    std::string currentAnim;
};
}

/*
 * Places one pet behind the hero and then moves it along the x axis, a step at a time. The caller
 * decides the stopping distance on every call, so the pet keeps no place of its own.
 */
#include "economy/pets/PetFollow.h"

namespace economy
{
namespace
{
constexpr float posY = -3.87f;
constexpr float flyingHeight = 1.9f;
/// A pet this close to its place has arrived, whatever the rounding of a far position says.
constexpr float arrivalMargin = 0.01f;
}

std::string GetPetArt(state::PetId id)
{
    return "pets/pet-" + std::to_string(engine::Index(id));
}

PetFollow::PetFollow(engine::Stage& stage, const engine::Body& player, state::PetId id)
    : isFlying(id == state::PetId::Shadowflame || id == state::PetId::Draketooth), player(player),
      figure(stage, body, engine::Layer::Pets, {GetPetArt(id), {"default"}})
{
    // Only the figure is raised. The body stays at posY, so distances are the same for walkers and
    // flyers.
    figure.offset.y = isFlying ? flyingHeight : 0;
    ChangeAnimation("Idle");
}

void PetFollow::ResetPos(float stoppingDistance)
{
    body.position = {player.position.x - stoppingDistance, posY};
    body.facing = 1;
}

void PetFollow::Follow(float stoppingDistance, float step)
{
    const float offset = GetOffsetToPlayer();
    // With the hero at 10, the pet at 5 and a stopping distance of 2, the way left is 3, so a step
    // of 4 is cut to 3 and ends at 8. A pet that is already too near gets a negative value and
    // stands still.
    const float wayLeft = std::abs(offset) - stoppingDistance;
    const bool isWalking = wayLeft > arrivalMargin;
    body.facing = offset > 0 ? 1 : -1;
    if (isWalking)
        body.position.x += body.facing * std::min(step, wayLeft);
    ChangeAnimation(isWalking ? "Walk" : "Idle");
}

void PetFollow::ChangeAnimation(std::string_view animationName)
{
    // Follow names an animation on every call, so only a change may reach the animator.
    if (animationName == currentAnim)
        return;
    currentAnim = animationName;
    figure.animator.Play("Side_" + currentAnim, true);
}
}

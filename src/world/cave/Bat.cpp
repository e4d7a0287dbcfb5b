/*
 * Moves a bat between the ends of its path and tells when its time is up.
 */
#include "world/cave/Bat.h"

namespace world
{
namespace
{
constexpr float speed = 2;
constexpr double lifeSeconds = 240;
}

Bat::Bat(engine::Stage& stage, const char* skin, engine::Vec2 position)
    : body{.position = position}, glow(stage, body, engine::Layer::Effects, "bat-glow"),
      figure(stage, body, engine::Layer::Effects, {"bat", {skin}})
{
    glow.isGrounded = figure.isGrounded = false;
    figure.animator.Play("Fly", true);
}

void Bat::Fly(float seconds)
{
    body.position.x += body.facing * speed * seconds;
    // The facing is set, not flipped, so a bat still beyond the edge after a shorter step keeps
    // heading back.
    if (body.position.x >= maxX)
        body.facing = -1;
    else if (body.position.x <= minX)
        body.facing = 1;
}

bool Bat::IsGone() const
{
    return figure.Age() >= lifeSeconds;
}
}

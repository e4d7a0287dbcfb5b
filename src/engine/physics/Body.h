#pragma once

#include "engine/core/Math.h"

namespace engine
{
/// Where a thing is in the world, in units with y up. Its colliders, triggers and drawings all follow it.
struct Body
{
    /// Travels during a physics step: triggers see the whole way, and drawing smooths it over the frames between steps.
    /// Assigning `position` is a jump that touches nothing on the way.
    void Move(Vec2 distance)
    {
        position = position + distance;
        travelledX += distance.x;
        travelledY += distance.y;
    }

    Vec2 position;
    /// +1 looks right, -1 left.
    float facing = 1;
    /// Of the drawings only.
    float scale = 1;
    /// An inactive body is not drawn and touches nothing.
    bool isActive = true;

    /// The sum of all moves.
    double travelledX = 0;
    double travelledY = 0;
};
}

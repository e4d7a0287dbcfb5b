#pragma once

#include "engine/core/Loop.h"

#include <algorithm>
#include <cmath>

namespace engine
{
/// Passes the time of one of the device's frames in frames of about a sixtieth of a second. Every wait ends on a frame,
/// so in longer ones the hero would strike less often, and a low frame rate would cost the player part of his hunt.
inline void CatchUp(Loop& loop, float seconds)
{
    constexpr float framesPerSecond = 60;
    const float counted = std::min(seconds, Loop::longestFrame);
    const long frames = std::max(std::lround(counted * framesPerSecond), 1L);
    for (long frame = 0; frame < frames; ++frame)
        loop.Advance(counted / static_cast<float>(frames));
}
}

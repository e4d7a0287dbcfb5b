#pragma once

#include "world/skills/SkillAura.h"

namespace world
{
/// The hero grows, and trails the wind, while he rages.
class PlayerSize
{
public:
    static constexpr float baseSize = 1.1f;
    static constexpr float biggerSize = 1.4f;

    PlayerSize(shell::Context& context, Hero& hero);

    SkillAura runTrails;

private:
    void CheckSize();

    Hero& hero;
};
}

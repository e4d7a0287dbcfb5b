#pragma once

#include "shell/Context.h"
#include "world/Tags.h"
#include "world/hero/GearEquipper.h"

namespace world
{
/// The hero's place in the world, and his figure, dressed as the record says.
class Hero
{
public:
    static constexpr float baseX = 20;
    /// From this move speed on he flies rather than runs.
    static constexpr double flyingSpeed = 30;

    Hero(shell::Context& context, Tags& tags);

    /// Shows or hides him.
    void SetPlayerObject(bool isShown) { body.isActive = isShown; }

    float X() const { return body.position.x; }

    engine::Body body;
    engine::Figure figure;
    GearEquipper gearEquipper;

private:
    void UpdateSkin();

    state::StatsManager& stats;
    engine::Collider<Hero> collider;
    engine::Owner owner;
};
}

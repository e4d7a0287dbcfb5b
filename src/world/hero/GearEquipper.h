#pragma once

#include "engine/stage/Actors.h"
#include "world/hero/Gear.h"

namespace world
{
/// Dresses a figure of the hero's skeleton, and surrounds it with the particles of the skin that it shows.
class GearEquipper
{
public:
    GearEquipper(engine::Stage& stage, engine::Figure& figure);

    void ApplySkinChanges(const Gear& next);
    const Gear& Worn() const { return gear; }
    /// Moves the title that the arena skin bears from above the head to this many units above the ground.
    void SetTitleHeight(float height) { arenaSkinCanvas.offset.y = height; }

private:
    void UpdateParticle();

    engine::Stage& stage;
    engine::Figure& figure;
    Gear gear;
    std::optional<engine::Emitter> skinParticles;
    engine::Caption arenaSkinCanvas;
};
}

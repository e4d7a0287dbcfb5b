/*
 * Keeps a copy of the gear last put on, dresses the figure in it, and then matches the title and
 * the particles to its skin id.
 */
#include "world/hero/GearEquipper.h"

#include <array>

namespace world
{
namespace
{
constexpr std::array skinEffects{"skin-blossom", "skin-storm", "skin-void", "skin-gladiator"};
constexpr int arenaSkinId = 4;
}

GearEquipper::GearEquipper(engine::Stage& stage, engine::Figure& figure)
    : stage(stage), figure(figure), arenaSkinCanvas(stage, figure.body, {22, {0xFFD23F}, "icons/trophy"})
{
    arenaSkinCanvas.text = "<sprite=0>Arena Legend";
    arenaSkinCanvas.offset.y = figure.Height() + 0.8f;
    ApplySkinChanges(gear);
}

void GearEquipper::ApplySkinChanges(const Gear& next)
{
    gear = next;
    figure.Wear(gear.Skins());
    UpdateParticle();
}

void GearEquipper::UpdateParticle()
{
    arenaSkinCanvas.isVisible = gear.skinId == arenaSkinId;
    // Cleared first, so that gear without an effect also loses the old one. Ids 1 to 4 use entries
    // 0 to 3; id 4 gets both particles and title.
    skinParticles.reset();
    if (gear.skinId >= 1 && gear.skinId <= std::ssize(skinEffects))
        skinParticles.emplace(stage, figure.body, engine::Layer::Effects, skinEffects[gear.skinId - 1]);
}
}

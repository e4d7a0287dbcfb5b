/*
 * Sizes the hero by whether the rage aura shows: 1.4 while it does, 1.1 otherwise.
 */
#include "world/skills/PlayerSize.h"

#include "world/hero/Hero.h"

namespace world
{
PlayerSize::PlayerSize(shell::Context& context, Hero& hero)
    : runTrails(context, hero, state::ActiveSkill::UnforeseeableRage, {"rage-burst", "rage-trails", "rage-sparks"}),
      hero(hero)
{
    runTrails.onShown.Subscribe([this] { CheckSize(); });
    // The aura's constructor raised onShown before this subscription existed, so the first size is
    // set by hand.
    CheckSize();
}

void PlayerSize::CheckSize()
{
    hero.body.scale = runTrails.IsShown() ? biggerSize : baseSize;
}
}

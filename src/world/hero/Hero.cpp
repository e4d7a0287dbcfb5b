/*
 * Sets up the hero's body and figure, and dresses him again from the player's stats whenever an
 * item is equipped.
 */
#include "world/hero/Hero.h"

#include "engine/stage/Stage.h"

namespace world
{
Hero::Hero(shell::Context& context, Tags& tags)
    : body{.position = {baseX, engine::groundLevel}}, figure(context.stage, body, engine::Layer::Hero, {heroSkeleton}),
      gearEquipper(context.stage, figure), stats(context.stats), collider(tags.player, *this, body, {-0.5f, 0.5f}),
      owner(context.loop)
{
    owner.Listen(stats.onItemEquipped, [this] { UpdateSkin(); });
    // The event reports only later changes, so the first dressing is done here.
    UpdateSkin();
}

void Hero::UpdateSkin()
{
    gearEquipper.ApplySkinChanges(Gear::OfPlayer(stats));
}
}

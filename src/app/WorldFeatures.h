#pragma once

#include "app/ShellFeatures.h"
#include "world/World.h"
#include "world/batterysaver/MyBatterySaver.h"
#include "world/cave/Cave.h"
#include "world/soloboss/GlobalBossMap.h"

namespace app
{
/// The world floor of the game scene. Its constructor wires the floors below to it.
struct WorldFeatures : world::World
{
    explicit WorldFeatures(ShellFeatures& shell);

    ShellFeatures& shell;
    world::GlobalBossMap soloBoss{shell.context, shell.analytics, modes, mapsUI, enemyCatalogue.soloGlobalBoss};
    world::MyBatterySaver batterySaver{
        shell.context, shell.core.ports.device, shell.core.batterySaverRoot, playerAutoFarm,
        killRewards,   mapBonusSpawner};
    world::Cave cave{*this, shell.rewardedAd, shell.rewardMessages};
};
}

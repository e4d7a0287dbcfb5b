#pragma once

#include "world/cave/BatCollectUI.h"
#include "world/cave/BatSpawn.h"
#include "world/cave/InfiniteRun.h"
#include "world/cave/InfiniteRunADBoosts.h"
#include "world/cave/InfiniteRunChest.h"

namespace world
{
/// The bat cave, wired to the world: bats make runes, a rune buys a run, and a run earns chests.
struct Cave
{
    Cave(World& world, shell::MyRewardedAd& rewardedAd, shell::RewardMessages& rewardMessages);

    BatSpawn batSpawn;
    InfiniteRunADBoosts boosts;
    InfiniteRun infiniteRun;
    BatCollectUI batCollectUI;
    InfiniteRunChest chests;
    engine::Owner owner;
};
}

/*
 * Builds the inbox, leaderboards and arena on top of the three lower floors, which are held by
 * reference and must outlive it.
 */
#pragma once

#include "app/EconomyFeatures.h"
#include "online/arena/Arena.h"
#include "online/arena/ArenaAd.h"
#include "online/arena/ArenaUI.h"
#include "online/inbox/RewardInbox.h"
#include "online/leaderboards/LeaderboardsUI.h"
#include "online/leaderboards/RequestTimers.h"
#include "online/username/UsernameScreen.h"

namespace app
{
/// The online floor of the game scene. Its constructor wires the floors below to it.
struct OnlineFeatures
{
    OnlineFeatures(ShellFeatures& shell, WorldFeatures& world, EconomyFeatures& economy);

    ShellFeatures& shell;
    WorldFeatures& world;
    EconomyFeatures& economy;
    shell::Context& context = shell.context;
    online::RewardInbox inbox{context, shell.analytics, economy.playerInventory, economy.rewardGrant};
    online::UsernameScreen usernameScreen{context};
    online::RequestTimers requestTimers{context.loop, context.stats, context.api};
    // Uses the username screen and the request timers, so both are declared above it.
    online::LeaderboardsUI leaderboards{context, shell.analytics, usernameScreen, requestTimers};

    // The arena is a chain in which each member takes the one before: the ad goes into the shop,
    // the shop into the screen and the screen into the arena. Reordering them would pass on
    // members not yet built.
    online::ArenaAd arenaAd{context, shell.rewardedAd, shell.rewardMessages};
    online::ArenaShop arenaShop{context, economy.gemShop, arenaAd};
    online::ArenaUI arenaUI{context, world.buildingPanels.popUpArenaButton, usernameScreen, arenaShop};
    online::Arena arena{context, world.mapsUI, arenaUI};

    online::FirebaseMessages pushTopics{context.loop, context.stats, shell.core.push};
};
}

/*
 * Builds the menu's screens from the lower floors, which it holds by reference and which must
 * therefore outlive it.
 */
#pragma once

#include "app/OnlineFeatures.h"
#include "menu/rating/MyReviewPopUp.h"
#include "menu/settings/MySettings.h"
#include "menu/statistics/UIStatBonuses.h"
#include "menu/testpanel/Test.h"

namespace app
{
/// The menu floor of the game scene. Its constructor wires the floors below to it.
struct MenuFeatures
{
    MenuFeatures(ShellFeatures& shell, WorldFeatures& world, EconomyFeatures& economy, OnlineFeatures& online);

    ShellFeatures& shell;
    WorldFeatures& world;
    EconomyFeatures& economy;
    OnlineFeatures& online;
    // Members are built in the order they are declared, so this and `core` must stay below `shell`
    // and above the screens that read them.
    shell::Context& context = shell.context;
    Core& core = shell.core;
    menu::MyReviewPopUp rating{context, core.ports.device, core.options.login.storeLink};
    // Takes `rating` by name, so the pop-up has to be declared first.
    menu::MySettings settings{context,
                              {core.ports.device, shell.music, shell.adsController, world.batterySaver, core.signIn,
                               online.pushTopics, rating}};
    menu::UIStatBonuses statistics{context};
    menu::Test testPanel{context,     economy.itemDatabase,     economy.playerInventory, shell.rewardMessages,
                         core.signIn, core.options.hasTestPanel};
};
}

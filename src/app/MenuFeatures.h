#pragma once

#include "app/OnlineFeatures.h"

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
    shell::Context& context = shell.context;
};
}

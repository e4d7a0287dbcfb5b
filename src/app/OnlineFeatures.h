#pragma once

#include "app/EconomyFeatures.h"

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
};
}

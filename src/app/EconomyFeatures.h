#pragma once

#include "app/WorldFeatures.h"

namespace app
{
/// The economy floor of the game scene. Its constructor wires the floors below to it.
struct EconomyFeatures
{
    EconomyFeatures(ShellFeatures& shell, WorldFeatures& world);

    ShellFeatures& shell;
    WorldFeatures& world;
    shell::Context& context = shell.context;
};
}

#pragma once

#include "app/ShellFeatures.h"

namespace app
{
/// The world floor of the game scene. Its constructor wires the floors below to it.
struct WorldFeatures
{
    explicit WorldFeatures(ShellFeatures& shell);

    ShellFeatures& shell;
    shell::Context& context = shell.context;
};
}

#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Widgets.h"

namespace shell
{
struct Context;
}

namespace state
{
class StatsManager;
}

namespace economy
{
/// Counts the boosts down while the game is played, and shows each one that runs on the HUD.
class BoostsUpIcons
{
public:
    explicit BoostsUpIcons(shell::Context& context);

private:
    void DecreaseBoostTimers();

    state::StatsManager& stats;
    shell::Rows<shell::Label> icons;
    engine::Owner owner;
};
}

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
/// Counts the potions down while the game is played, and shows each one that runs on the HUD.
class PotionsUpIcons
{
public:
    explicit PotionsUpIcons(shell::Context& context);

    /// Takes one second off every running potion.
    void DecreasePotionTimer();

private:
    state::StatsManager& stats;
    shell::Rows<shell::Label> icons;
    engine::Owner owner;
};
}

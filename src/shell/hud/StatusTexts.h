#pragma once

#include <string>

namespace state
{
class StatsManager;
}

/// What the HUD says about the hero, for the other screens that say the same.
namespace shell
{
class Bar;

/// Empty while no name is chosen.
std::string UsernameText(const state::StatsManager& stats);
std::string TierText(const state::StatsManager& stats);

/// Fills the bar and writes "1.20K/2.00K" on it.
void ShowShare(Bar& bar, double current, double maximum);
}

#pragma once

#include "state/record/Stats.h"

#include <string>
#include <vector>

namespace state
{
inline constexpr int currentStatsVersion = 8;

/// Brings a record of version 2 to 7 to the current layout, step by step; any other version passes unchanged.
/// Returns what it did as lines for the log.
std::vector<std::string> Migrate(Stats& stats, engine::DateTime now);

/// A new player's record in the current layout.
Stats CurrentDefaults();
}

#pragma once

#include "state/record/Stats.h"

#include <string>
#include <vector>

/// The game reaches list entries by position and trusts what it finds there. These checks stand between it and a
/// record that was damaged or edited by hand.
namespace state
{
/// Completes the lists that are absent or too short from the defaults, and returns their names.
std::vector<std::string> FillShortLists(Stats& stats);

/// Throws `UnreadableRecord` unless a record that was migrated and filled is safe to play with.
void RequireSound(const Stats& stats);

/// Throws `UnreadableRecord` if the hub would refuse to adopt the record as it was stored.
void RequireAdoptable(Stats stored);
}

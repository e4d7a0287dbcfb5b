#pragma once

namespace state
{
struct Stats;
}

namespace tools
{
/// Throws if something that a player earns and spends is negative or no number, or if two items have one uid.
void CheckBalances(const state::Stats& record);
}

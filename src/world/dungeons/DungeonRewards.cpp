/*
 * Draws the prizes of a dungeon boss from that dungeon's table row, and works out how many chests
 * the upgrade allows. Nothing is credited here.
 */
#include "world/dungeons/DungeonRewards.h"

#include "state/hub/StatsManager.h"

namespace world
{
DungeonReward GetRandomDungeonRewards(int dungeonNumber, engine::Random& random)
{
    // A number outside the table, which has rows 0 to 2, throws std::out_of_range.
    const DungeonTable& table = dungeonTables.at(dungeonNumber);
    // The bounds pass through float, which is coarse for large sums: near 60 million, neighbouring
    // values lie 4 apart.
    const auto draw = [&random](Bounds<double> bounds) -> double
    { return random.Range(static_cast<float>(bounds.min), static_cast<float>(bounds.max)); };
    constexpr int potionStoneKinds = state::allPotions.size();
    return {.dungeonNumber = dungeonNumber,
            .eggs = random.Range(table.eggs.min, table.eggs.max),
            .coins = draw(table.coins),
            .gems = draw(table.gems),
            .exp = draw(table.exp),
            .potionStone = static_cast<state::Stone>(random.Range(0, potionStoneKinds)),
            .potionStones = random.Range(table.potionStones.min, table.potionStones.max),
            .chest = table.chest};
}

int GetDungeonChestCount(const state::StatsManager& stats)
{
    const double bonus = stats.GetBuildingStoneUpgradeBonus(state::BuildingUpgrade::DungeonChest);
    // A bonus of 2 gives 3 chests. One below 1, infinite or not a number gives 1.
    return std::isfinite(bonus) && bonus >= 1 ? engine::SaturatingInt(bonus + 1) : 1;
}
}

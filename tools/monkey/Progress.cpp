/*
 * Writes a stage of progress straight into a new player's record: figures first, then open maps,
 * then worn gear and a filled inventory. Maps and items go through the hub's own methods rather
 * than into the record.
 */
#include "monkey/Progress.h"

#include "state/items/ItemDatabase.h"

namespace tools
{
using namespace state;

void Progress::GrantTo(StatsManager& hub) const
{
    // A stage without gear leaves the new player untouched, tutorial included.
    if (gear == 0)
        return;
    Stats& record = hub.GetStats();
    record.isTutorialCompleted = record.isFirstTimeTownCompleted = true;
    record.level = record.skillPoints = level;
    record.characterTierLevel = characterTier;
    record.coin = coins;
    record.gem = gems;
    record.batRunes = stones;
    record.isFirstBatCollected = true;
    std::ranges::fill(record.stonesList, stones);
    // "Open all" shows a pop-up for each, which with thousands would pass for a trap.
    constexpr int caveChests = 20;
    // Must follow the fill above, which sets this entry too.
    record.stonesList.at(Index(Stone::CaveChest)) = caveChests;
    for (int map = 0; map < openMaps; ++map)
        hub.CompleteMap(allMapTiers.at(map / mapsPerTier), map % mapsPerTier);

    const ItemDatabase catalogue(hub);
    for (const ItemType type : allItemTypes)
    {
        const std::vector<Item>& items = catalogue.GetItems(type);
        // Gear counts from 1 and is capped by what the type offers: gear 15 among 10 items gives
        // index 9.
        const int best = std::min(gear, static_cast<int>(items.size())) - 1;
        const auto take = [&](int number)
        {
            Item item = catalogue.CopyItem(items.at(number));
            hub.IncreaseUniqueItemID();
            return item;
        };
        record.Equipped(type) = take(best);
        // Many twins, so that a drag is likely to merge.
        for (int slot = 0; slot < INVENTORYSTACKSIZE - freeSlots; ++slot)
            hub.AddItem(take(best - slot % 3), slot);
    }
}
}

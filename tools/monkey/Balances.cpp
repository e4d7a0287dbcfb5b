/*
 * Checks a player's record and throws on the first broken rule. Balances come first, each of which
 * must be finite and not negative, then the items, whose uids must differ across everything
 * equipped or in an inventory and stay below the record's counter.
 */
#include "monkey/Balances.h"

#include "state/record/Stats.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

namespace tools
{
namespace
{
void CheckBalance(std::string_view name, double amount)
{
    // NaN is not less than 0, so it takes isfinite to catch it.
    if (amount < 0 || !std::isfinite(amount))
        throw std::runtime_error(fmt::format("The balance of {} is {}.", name, amount));
}

void CheckItems(const state::Stats& record)
{
    // Shared by all item types, so a uid may not repeat between two types either. With the counter
    // at 8, uid 7 passes once and 8 throws.
    std::set<int> uids;
    const auto check = [&](const std::optional<state::Item>& item)
    {
        // One that the counter has not passed will be given out again.
        if (item && (!uids.insert(item->uid).second || item->uid >= record.uniqueItemIdCounter))
            throw std::runtime_error(fmt::format("The item uid {} is not unique.", item->uid));
    };
    for (const state::ItemType type : state::allItemTypes)
    {
        check(record.Equipped(type));
        for (const state::InventorySlot& slot : record.Inventory(type))
            check(slot.item);
    }
}
}

void CheckBalances(const state::Stats& record)
{
    CheckBalance("coins", record.coin);
    CheckBalance("gems", record.gem);
    CheckBalance("experience", record.currentExp);
    CheckBalance("skill points", record.skillPoints);
    CheckBalance("bat runes", record.batRunes);
    CheckBalance("the books' bank", record.bookBankTotal);
    CheckBalance("the books' offline income", record.booksTotalOfflineIncome);
    CheckBalance("the piggy bank", record.currentPiggyBankGem);
    CheckBalance("arena ads", record.arenaAdWatchedCount);
    CheckBalance("daily points", record.currentLeaderboardPoints);
    CheckBalance("damage enhancements", record.enhancementDamageCount);
    CheckBalance("armor enhancements", record.enhancementArmorPenCount);
    for (const int stones : record.stonesList)
        CheckBalance("a stone", stones);
    CheckItems(record);
}
}

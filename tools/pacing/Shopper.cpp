/*
 * Spends coins the way a player does: it reads the hero's state through const references and acts
 * through taps and drags of Hands. Shop sets the order: books, then chests if there are any, then
 * gear, then a last tidying that merges, wears and sells. The steps share no plan of their own.
 * They look up coins, slots and worn items again after acting, so they depend on a tap having
 * taken effect by the time Hands returns.
 */
#include "pacing/Shopper.h"

#include "economy/inventory/InventoryTab.h"
#include "pacing/Hands.h"
#include "state/items/ItemDatabase.h"

namespace pacing
{
namespace
{
using economy::InventoryTab;
using engine::Index;
using state::Item;
using state::ItemType;

// Ties a kind of item to its inventory tab and its part of the budget. The position in the table
// matters too, as BuyGear uses it as the index of the market's tab.
struct Kind
{
    ItemType type;
    InventoryTab tab;
    /// Of the coins for gear.
    double share;
};

/// In the market's order.
constexpr std::array<Kind, 6> kinds{{{ItemType::Melee, InventoryTab::Melee, 0.3},
                                     {ItemType::Armor, InventoryTab::Armor, 0.1},
                                     {ItemType::Shield, InventoryTab::Shield, 0.1},
                                     {ItemType::Helmet, InventoryTab::Helmet, 0.1},
                                     {ItemType::Boot, InventoryTab::Boot, 0.1},
                                     {ItemType::Necklace, InventoryTab::Necklace, 0.1}}};

// Chests of the highest tier are opened first, while there is still room for what they hold.
constexpr std::array chests{state::Stone::Tier3Chest, state::Stone::Tier2Chest, state::Stone::Tier1Chest};

constexpr double bookShare = 0.3;
constexpr double fodderShare = 0.06;
// Copies of the cheapest item up to this level are kept for merging when leftovers are sold.
constexpr int highestFodderLevel = 4;
constexpr int necklaceTier = 2;
// With fewer pairs than this, they are dragged together one by one instead of with "mergeAll".
constexpr std::size_t pairsWorthGems = 4;
// A page has to pay for itself in the time played so far, within these bounds.
constexpr double shortestPayback = 900;
constexpr double longestPayback = 10 * 3600;

using Slots = std::vector<state::InventorySlot>;

// Takes the slots by value, because paired items are blanked out to keep them from being paired
// twice. Four equal items in slots 0 to 3 give the pairs (1, 0) and (3, 2).
std::vector<std::pair<std::size_t, std::size_t>> FindTwins(Slots slots)
{
    std::vector<std::pair<std::size_t, std::size_t>> twins;
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        // The test of slots[i] ends the search as soon as that item has found its twin.
        for (std::size_t j = 0; j < i && slots[i].item; ++j)
        {
            if (!slots[j].item || !state::CanMerge(*slots[i].item, *slots[j].item))
                continue;
            twins.emplace_back(i, j);
            slots[i] = slots[j] = state::InventorySlot::Empty();
        }
    }
    return twins;
}

// An empty slot counts as 0, so it loses to an item with a positive bonus.
double BonusOf(const std::optional<Item>& item)
{
    return item ? state::MainBonus(*item) : 0;
}
}

Shopper::Shopper(Hands& hands, const state::StatsManager& stats, const state::ItemDatabase& catalogue)
    : hands(hands), stats(stats), catalogue(catalogue)
{
}

void Shopper::Shop(double savings)
{
    // A function and not a value, since reading books lowers the coins before gear is bought.
    const auto spare = [&] { return std::max(stats.GetCoin() - savings, 0.0); };
    ReadBooks(spare() * bookShare);
    // What the chests hold may change what is worth buying.
    if (std::ranges::any_of(chests, [this](state::Stone chest) { return stats.GetStone(chest) > 0; }))
        TidyInventory();
    BuyGear(spare());
    TidyInventory();
}

// Buys one page at a time from the book that earns its price back soonest, and looks again after
// each page. A price of 1000 with a base income of 2 pays back in 500. The limit follows the time
// played: 900 after ten minutes, 7200 after two hours, 36000 from ten hours on.
void Shopper::ReadBooks(double budget)
{
    const auto payback = [this](const state::Book& book)
    { return stats.GetBookPrice(book.bookId) / book.bookBaseIncome; };
    hands.Tap("booksButton");
    hands.Tap("booksCollect");
    while (true)
    {
        const state::Book& book = *std::ranges::min_element(stats.GetAllBooks(), {}, payback);
        // The price is taken off before the check, so a page that would overdraw the budget is not
        // bought.
        budget -= stats.GetBookPrice(book.bookId);
        if (budget < 0 || payback(book) > std::clamp(hands.Now(), shortestPayback, longestPayback))
            break;
        hands.Tap("bookRows", book.bookId, "read");
    }
    hands.Tap("booksClose");
}

void Shopper::BuyGear(double budget)
{
    hands.Tap("marketButton");
    for (std::size_t page = 0; page < kinds.size(); ++page)
    {
        const ItemType type = kinds[page].type;
        const std::vector<Item>& items = catalogue.GetItems(type);
        const int owned = LineOf(type);
        // With a budget of 1000, the share for a sword is 300. If the hero owns none and the first
        // costs 500, the share is raised to 500. With a budget of 400 it becomes 400, which is
        // still too little, and the page is skipped.
        double share = budget * kinds[page].share;
        // The first sword and the first necklace are worth every coin.
        if (owned == 0 && (type == ItemType::Melee || type == ItemType::Necklace))
            share = std::max(share, std::min(budget, items.front().itemPrice));
        if (share < items.front().itemPrice || (type == ItemType::Necklace && !stats.GetIsTierUnlocked(necklaceTier)))
            continue;

        // Item numbers start at 1 and indices at 0: owning nothing or item 1 gives index 0, owning
        // item 3 gives index 2. The search goes upwards from there, so the hero does not fall back
        // to a cheaper line.
        std::size_t line = std::max(owned, 1) - 1;
        // The next line is taken up once two of its items fit the share, as merging needs a pair.
        // With a share of 1000, a price of 400 is accepted and one of 600 is not.
        while (line + 1 < items.size() && 2 * items[line + 1].itemPrice <= share)
            ++line;
        hands.Tap("marketTabs", page);
        Buy(items[line], share);
        if (type != ItemType::Necklace)
            Buy(items.front(), budget * fodderShare);
    }
    hands.Tap("marketClose");
}

// The count is bounded by free slots, budget and coins. With 1000 to spend at a price of 300, ten
// free slots mean three single purchases. With three free slots the same count fills the bag, and
// one tap on "buyMax" does it.
void Shopper::Buy(const Item& item, double budget)
{
    const int room = FreeSlots(item.itemType);
    const int count = std::min(room, engine::SaturatingInt(std::min(budget, stats.GetCoin()) / item.itemPrice));
    const bool fillsBag = count > 0 && count == room;
    for (int taps = fillsBag ? 1 : count; taps > 0; --taps)
    {
        hands.Tap("marketTiles", item.itemId - 1);
        hands.Tap(fillsBag ? "buyWindow/buyMax" : "buyWindow/buy");
    }
}

void Shopper::TidyInventory()
{
    hands.Tap("inventoryButton");
    OpenChests();
    for (const Kind& kind : kinds)
    {
        // A bag with every slot free has nothing to merge, wear or sell.
        if (FreeSlots(kind.type) == state::INVENTORYSTACKSIZE)
            continue;
        hands.Tap("inventoryTabs", Index(kind.tab));
        // The order matters: merging may take off the worn item and may produce a better one, so
        // WearBest has to follow. Selling comes last, when the choice is made.
        Merge(kind.type);
        WearBest(kind.type);
        SellLeftovers(kind.type);
    }
    hands.Tap("inventoryClose");
}

// A chest is opened while every kind of item has a free slot, so there is a place whichever kind
// comes out. Otherwise the remaining chests are kept for a later visit.
void Shopper::OpenChests()
{
    const auto hasRoom = [this](ItemType type) { return FreeSlots(type) > 0; };
    for (const state::Stone chest : chests)
    {
        while (stats.GetStone(chest) > 0 && std::ranges::all_of(state::allItemTypes, hasRoom))
        {
            hands.Tap("inventoryTabs", Index(InventoryTab::Stones));
            hands.Tap("stoneSlots", Index(chest));
            hands.Tap("useStone");
        }
    }
}

// Takes one action per round and then searches again, since a merged item may have a new twin.
// Pairs within the bag go first. When there are none left, a worn item with a twin in the bag is
// taken off, and the next round finds the two as a pair.
void Shopper::Merge(ItemType type)
{
    const Slots& slots = stats.GetInventoryItemList(type);
    const std::optional<Item>& worn = stats.GetEquippedItem(type);
    const auto isTwinOfWorn = [&worn](const state::InventorySlot& slot)
    { return worn && slot.item && state::CanMerge(*worn, *slot.item); };
    while (true)
    {
        const auto twins = FindTwins(slots);
        if (twins.size() >= pairsWorthGems && hands.IsLit("mergeAll"))
        {
            hands.Tap("mergeAll");
        }
        else if (!twins.empty())
        {
            hands.Drag("inventorySlots", twins.front().first, twins.front().second);
        }
        else if (FreeSlots(type) > 0 && std::ranges::any_of(slots, isTwinOfWorn))
        {
            // This leaves the hero without an item of that kind until WearBest runs.
            hands.Tap("equippedSlots", Index(type));
            hands.Tap("itemPanel/equip");
        }
        else
        {
            return;
        }
    }
}

void Shopper::WearBest(ItemType type)
{
    const Slots& slots = stats.GetInventoryItemList(type);
    const auto best = std::ranges::max_element(slots, {}, [](const auto& slot) { return BonusOf(slot.item); });
    // On a tie the worn item stays, which saves a pointless swap. The same test covers a bag
    // without items.
    if (BonusOf(best->item) <= BonusOf(stats.GetEquippedItem(type)))
        return;
    hands.Tap("inventorySlots", best - slots.begin());
    hands.Tap("itemPanel/equip");
}

// Keeps the dearest line owned and the low levels of item 1. If that line is 3, items 3 stay,
// items 2 are sold, and items 1 stay up to level 4. Going by index relies on a sale leaving the
// other slots where they are.
void Shopper::SellLeftovers(ItemType type)
{
    const Slots& slots = stats.GetInventoryItemList(type);
    const int line = LineOf(type);
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        const std::optional<Item>& item = slots[i].item;
        if (!item || item->itemId == line || (item->itemId == 1 && item->itemLevel <= highestFodderLevel))
            continue;
        hands.Tap("inventorySlots", i);
        hands.Tap("sellItem");
        hands.Tap("itemSaleConfirm");
    }
}

int Shopper::LineOf(ItemType type) const
{
    // The worn item counts as well, as the bag may hold nothing of its line.
    const std::optional<Item>& worn = stats.GetEquippedItem(type);
    int line = worn ? worn->itemId : 0;
    for (const state::InventorySlot& slot : stats.GetInventoryItemList(type))
        line = std::max(line, slot.item ? slot.item->itemId : 0);
    return line;
}

int Shopper::FreeSlots(ItemType type) const
{
    return static_cast<int>(std::ranges::count_if(stats.GetInventoryItemList(type), &state::InventorySlot::isEmpty));
}
}

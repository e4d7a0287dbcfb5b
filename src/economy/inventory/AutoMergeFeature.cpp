/*
 * Finds mergeable pairs in the shown inventory and merges them for a single charge of gems.
 * CheckMergeUI sets the kind, and IsOffered decides from it both how the button looks and whether
 * a press counts. The button is refreshed on changes to the inventory or the gems.
 */
#include "economy/inventory/AutoMergeFeature.h"

#include "shell/Context.h"
#include "shell/widgets/Texts.h"

namespace economy
{
namespace
{
// Two slot numbers, first always the lower.
struct Pair
{
    int first;
    int second;
};

/// Pairs each item with the first free twin behind it.
std::vector<Pair> FindPairs(const std::vector<state::InventorySlot>& slots)
{
    std::vector<Pair> pairs;
    std::vector<bool> isUsed(slots.size());
    const auto isFree = [&](int slot) { return slots[slot].item && !isUsed[slot]; };
    for (int i = 0; i < std::ssize(slots); ++i)
    {
        // Testing slot i in the loop condition skips it when empty or taken, and ends the search
        // once it has a partner. Three twins in slots 0, 1 and 2 give the pair 0 and 1, and leave
        // 2 alone.
        for (int j = i + 1; j < std::ssize(slots) && isFree(i); ++j)
        {
            if (!isFree(j) || !state::CanMerge(*slots[i].item, *slots[j].item))
                continue;
            pairs.push_back({i, j});
            isUsed[i] = true;
            isUsed[j] = true;
        }
    }
    return pairs;
}
}

AutoMergeFeature::AutoMergeFeature(const shell::Context& context, shell::Widget& parent)
    : stats(context.stats), mergeButton(parent, "mergeAll", [this] { AutoMerge(); }), owner(context.loop)
{
    mergeButton.SetText("Merge all");
    priceText.SetIcon("icons/gem");
    priceText.SetText(shell::CountText(MERGECOST));
    // Selling or equipping breaks up a pair just as a merge does, and gems keep coming in behind the screen.
    owner.Listen(stats.onInventoryUpdated, [this] { UpdateButton(); });
    owner.Listen(stats.onGemUpdated, [this] { UpdateButton(); });
}

void AutoMergeFeature::CheckMergeUI(InventoryTab tab)
{
    kind = ItemTypeOf(tab);
    mergeButton.Show(kind.has_value());
    UpdateButton();
}

void AutoMergeFeature::UpdateButton()
{
    mergeButton.SetOffered(IsOffered(), shell::ButtonColor::Purple);
}

bool AutoMergeFeature::IsOffered() const
{
    // The kind is tested first because the stones tab has none to dereference.
    return kind && stats.GetGem() >= MERGECOST && CanMerge(*kind);
}

bool AutoMergeFeature::CanMerge(state::ItemType type) const
{
    return !FindPairs(stats.GetInventoryItemList(type)).empty();
}

void AutoMergeFeature::AutoMerge()
{
    if (!IsOffered())
        return;
    stats.SetGem(-MERGECOST);
    const auto& slots = stats.GetInventoryItemList(*kind);
    // The pairs are all found before the first merge and no slot is in two of them.
    for (const auto [first, second] : FindPairs(slots))
        stats.DragItem(*slots[first].item, first, second);
}
}

#pragma once

#include "economy/inventory/InventoryTab.h"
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
/// The "Merge all" button. One press, at one price, merges every pair of twins of the shown kind; what comes of a merge
/// is not merged again by the same press.
class AutoMergeFeature
{
public:
    static constexpr int MERGECOST = 5;

    AutoMergeFeature(const shell::Context& context, shell::Widget& parent);

    void CheckMergeUI(InventoryTab tab);

private:
    void UpdateButton();
    bool IsOffered() const;
    bool CanMerge(state::ItemType type) const;
    void AutoMerge();

    state::StatsManager& stats;
    std::optional<state::ItemType> kind;
    shell::Button mergeButton;
    shell::Label priceText{mergeButton, "mergePrice"};
    engine::Owner owner;
};
}

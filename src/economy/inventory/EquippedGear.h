#pragma once

#include "economy/inventory/ItemCell.h"
#include "engine/core/Owner.h"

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
/// The hero on his pedestal, the seven things that he wears, and what his merges and his skins add up to.
class EquippedGear
{
public:
    EquippedGear(const shell::Context& context, shell::Widget& parent);

    void ShowSkinTotals(bool isShown);

    /// Marks the cell of one kind, or none.
    void Highlight(std::optional<state::ItemType> type);

    engine::Event<state::Item> onItemTapped;

private:
    void UpdateItemEquippedUI(state::ItemType type);
    void UpdateHero();
    void UpdateMergeBonusText();
    void UpdateSkinAllBonusesText();

    state::StatsManager& stats;
    shell::Portrait hero;
    shell::Rows<ItemCell> cells;
    shell::Label speechBubbleBonusText;
    shell::Label skinBonusesText;
    engine::Owner owner;
};
}

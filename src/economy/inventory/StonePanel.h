#pragma once

#include "economy/inventory/SellConfirmation.h"
#include "engine/core/Owner.h"
#include "state/record/Ids.h"

namespace shell
{
struct Context;
}

namespace economy
{
class ChestOpen;

/// The stone counters and the panel of the chosen one. Chests are opened from it, and anything else is sold for a gem
/// apiece. A count of 0 or below is none, and every button counts again when it is pressed.
class StonePanel
{
public:
    static constexpr double stoneSellGemPrice = 1;

    StonePanel(const shell::Context& context, shell::Widget& parent, ChestOpen& chestOpen);

    void ShowCounters(bool isShown) { cells.Show(isShown); }

    /// Back to "Choose an Item", shown or hidden, with no counter marked.
    void Reset(bool isShown);

    void UpdateStoneChoose(state::Stone stone);

    /// A counter is about to be shown in the panel.
    engine::Event<> onChoosing;

    /// Asks the cave to open that many of its chests, at least one and at most those owned. The cave spends them.
    engine::Event<int> onRunChestsRequested;

private:
    void UpdateStoneInventory();
    void Offer(state::Stone stone, const char* text, shell::ButtonColor color, shell::Button::Action action);
    void OfferRunChests();

    void OpenStoneSellSure(state::Stone stone);
    void SellaStone(state::Stone stone);
    void OpenChest(state::Stone chest);
    void OpenInfiniteRunChest(int amount);

    const shell::Context& context;
    ChestOpen& chestOpen;

    shell::Rows<shell::Cell> cells;
    shell::Panel background;
    shell::Picture picture{background, "chosenStone"};
    shell::Label nameText{background, "stoneName"};
    shell::Label descriptionText{background, "stoneDescription"};
    shell::Button useButton{background, "useStone"};
    shell::Label priceText{useButton, "stonePrice"};
    shell::Button useAllButton{background, "useAllStones", {}, shell::ButtonColor::Orange};
    SellConfirmation confirmation;
    engine::Owner owner;
};
}

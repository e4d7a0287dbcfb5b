#pragma once

#include "economy/market/BuyWindow.h"
#include "engine/core/Owner.h"
#include "shell/widgets/Window.h"

namespace shell
{
class AnalyticsManager;
}

namespace state
{
class ItemDatabase;
}

namespace economy
{
/// The market, where coins become gear: a page of tiles for each kind of item but the skins.
class MarketUI
{
public:
    /// The button that opens the screen goes into `buildingButtons`.
    MarketUI(const shell::Context& context, shell::Widget& buildingButtons, shell::AnalyticsManager& analytics,
             const state::ItemDatabase& itemDatabase, PlayerInventory& playerInventory);

    void OpenMarketUI();
    void OpenMarketChildUI(int page);
    void CloseMarketUI();

private:
    void InstantiatMarketUI();
    void UpdateCoinText();
    const std::vector<state::Item>& ShownItems() const;

    const shell::Context& context;
    shell::AnalyticsManager& analytics;
    const state::ItemDatabase& itemDatabase;

    shell::Button marketButton;
    shell::Window mainMarketUI;
    shell::Button closeButton{mainMarketUI, "marketClose", [this] { CloseMarketUI(); }};
    shell::Label coinText{mainMarketUI, "marketCoins"};
    shell::Tabs tabs;
    shell::Rows<shell::Cell> tiles;
    shell::Panel marketLockedImage{mainMarketUI, "marketLock", shell::Initially::Hidden};
    BuyWindow buyWindow;
    engine::Owner owner;
};
}

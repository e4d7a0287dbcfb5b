/*
 * Runs the market screen: one page per kind of item, with a tile for each item that the database
 * lists. The chosen tab is the single record of the page on show; the tiles are filled from it,
 * and a tapped tile looks its item up through it before handing it to the buy window. Coin and
 * building upgrade events redraw what depends on them.
 */
#include "economy/market/MarketUI.h"

#include "economy/inventory/ItemTexts.h"
#include "shell/Context.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/widgets/Texts.h"
#include "state/items/ItemDatabase.h"
#include "state/items/ItemIcons.h"

namespace economy
{
namespace
{
using state::ItemType;

// The position is the page number used by the tabs, the item lookup and the lock, so a reordering
// here moves all three together.
constexpr std::array pages{ItemType::Melee,  ItemType::Armor, ItemType::Shield,
                           ItemType::Helmet, ItemType::Boot,  ItemType::Necklace};

std::vector<shell::Tabs::Tab> TabLooks()
{
    std::vector<shell::Tabs::Tab> looks(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i)
        looks[i].icon = GetKindIcon(pages.at(i));
    return looks;
}
}

// A tile's action keeps just its number and finds the item when tapped, so the same tile serves
// whichever page is open.
MarketUI::MarketUI(const shell::Context& context, shell::Widget& buildingButtons, shell::AnalyticsManager& analytics,
                   const state::ItemDatabase& itemDatabase, PlayerInventory& playerInventory)
    : context(context), analytics(analytics), itemDatabase(itemDatabase),
      marketButton(buildingButtons, "marketButton", [this] { OpenMarketUI(); }),
      mainMarketUI(context.root, "market", context.sound),
      tabs(mainMarketUI, "marketTabs", TabLooks(), shell::ButtonColor::DarkBlue,
           [this](int page) { OpenMarketChildUI(page); }),
      tiles(mainMarketUI, "marketTiles",
            [this](shell::Cell& tile, int i) { tile.OnTap([this, i] { buyWindow.OpenBuyUI(ShownItems().at(i)); }); }),
      buyWindow(context, mainMarketUI, playerInventory), owner(context.loop)
{
    coinText.SetIcon("icons/coin");
    InstantiatMarketUI();
    UpdateCoinText();
    // Draws the page again after a building upgrade, so that its tiles show what the database
    // gives now.
    owner.Listen(context.stats.onBuildingUpgradeUpdated, [this] { InstantiatMarketUI(); });
    owner.Listen(context.stats.onCoinUpdated, [this] { UpdateCoinText(); });
}

void MarketUI::OpenMarketUI()
{
    analytics.Aggregate(shell::Counter::itemMarketOpened);
    OpenMarketChildUI(0);
    mainMarketUI.PopUp();
    // Puts away an offer left from an earlier visit.
    buyWindow.Hide();
}

void MarketUI::OpenMarketChildUI(int page)
{
    // Has to come before the tiles are filled, because ShownItems reads the chosen tab.
    tabs.Choose(page);
    InstantiatMarketUI();
    // A locked page still shows its tiles and prices; the purchase itself is refused in
    // BuyWindow::Buy.
    marketLockedImage.Show(buyWindow.IsLocked(pages.at(page)));
    context.sound.PlayButtonSound();
}

void MarketUI::CloseMarketUI()
{
    mainMarketUI.Close();
}

void MarketUI::InstantiatMarketUI()
{
    const std::vector<state::Item>& items = ShownItems();
    // Pages may differ in length, so the tiles are matched to the list first and then filled by
    // the same index.
    tiles.Resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        tiles[i].SetStars(items[i].itemStars);
        tiles[i].SetIcon(state::GetItemIcon(items[i]));
        tiles[i].SetText(shell::AmountText(items[i].itemPrice));
    }
}

void MarketUI::UpdateCoinText()
{
    coinText.SetText(shell::AmountText(context.stats.GetCoin()));
}

const std::vector<state::Item>& MarketUI::ShownItems() const
{
    return itemDatabase.GetItems(pages.at(tabs.Chosen()));
}
}

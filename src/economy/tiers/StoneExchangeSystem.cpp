/*
 * Shows three fixed trades and carries them out. A row and its trade share an index, which the
 * row's tap handler passes to Exchange. A trade takes stones and coins together and grants a
 * single stone. All rows draw on the same coins, so one purchase can make the others unaffordable,
 * and UpdateUI therefore redraws every row.
 */
#include "economy/tiers/StoneExchangeSystem.h"

#include "engine/text/FormatNumber.h"
#include "shell/Context.h"
#include "state/items/ItemIcons.h"

namespace economy
{
namespace
{
using state::Stone;

struct Trade
{
    Stone paid;
    Stone granted;
    const char* name;
    const char* message;
};

// The order here is the order of the rows on the panel.
constexpr std::array<Trade, 3> trades{{
    {Stone::GearNut, Stone::Gear, "Gear", "1 gear has been added to your inventory."},
    {Stone::SoulPiece, Stone::Soul, "Soul", "1 soul has been added to your inventory."},
    {Stone::Oyster, Stone::Pearl, "Pearl", "1 pearl has been added to your inventory."},
}};
}

StoneExchangeSystem::StoneExchangeSystem(shell::Context& context) : context(context)
{
    rows.Resize(trades.size());
}

void StoneExchangeSystem::Open()
{
    UpdateUI();
    background.OpenUI();
}

void StoneExchangeSystem::UpdateUI()
{
    const auto showStock = [this](shell::Label& label, Stone stone)
    {
        label.SetIcon(GetStoneIcon(stone));
        label.SetText("You have: " + engine::FormatGrouped(context.stats.GetStone(stone)));
    };

    coinText.SetText(engine::GetNumberFormat(context.stats.GetCoin()));
    for (std::size_t i = 0; i < trades.size(); ++i)
    {
        const Trade& trade = trades.at(i);
        Row& row = rows[i];
        showStock(row.paid, trade.paid);
        showStock(row.granted, trade.granted);
        row.nameText.SetText(trade.name);
        row.stonePrice.SetText(engine::GetNumberFormat(STONEEXCHANGEPRICE));
        row.coinPrice.SetText(engine::GetNumberFormat(COINEXCHANGEPRICE));
        row.exchangeButton.SetOffered(CanPay(trade.paid), shell::ButtonColor::Green);
    }
}

bool StoneExchangeSystem::CanPay(Stone drop) const
{
    // Exactly the price is enough: 1250 drops and 1.25e13 coins pass, 1249 drops do not.
    return context.stats.GetCoin() >= COINEXCHANGEPRICE && context.stats.GetStone(drop) >= STONEEXCHANGEPRICE;
}

void StoneExchangeSystem::Exchange(int index)
{
    const Trade& trade = trades.at(index);
    // CanPay covers the coins, which Spend does not look at, and Spend adds the lock. Spend must
    // come last, because it takes the stones as soon as it succeeds.
    if (!CanPay(trade.paid) || !background.Spend(trade.paid, STONEEXCHANGEPRICE))
        return;
    // The coins go only once the stones have been taken, so a refused trade costs neither.
    context.stats.SetCoin(-COINEXCHANGEPRICE);
    context.stats.AddPotionStone(trade.granted, 1);
    background.PlayPurchaseSounds();
    rows[index].granted.Pulse();
    context.ui.OpenPopUp(trade.message);
    UpdateUI();
}
}

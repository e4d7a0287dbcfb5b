#pragma once

#include "economy/tiers/TierPanel.h"

namespace economy
{
/// The panel that turns the three precious drops into gears, souls and pearls, one at a time.
class StoneExchangeSystem
{
public:
    static constexpr int STONEEXCHANGEPRICE = 1250;
    static constexpr double COINEXCHANGEPRICE = 1.25e13;

    explicit StoneExchangeSystem(shell::Context& context);

    void Open();

private:
    struct Row : shell::Panel
    {
        using Panel::Panel;

        /// Its icon is the drop, and its text how many the player has.
        shell::Label paid{*this, "paid"};
        shell::Label granted{*this, "granted"};
        shell::Label nameText{*this, "nameText"};
        shell::Label stonePrice{*this, "stonePrice"};
        shell::Label coinPrice{*this, "coinPrice"};
        shell::Button exchangeButton{*this, "exchangeButton"};
    };

    void UpdateUI();
    bool CanPay(state::Stone drop) const;
    void Exchange(int index);

    shell::Context& context;
    TierPanel background{context, "exchange"};
    shell::Label coinText{background, "balanceText"};
    shell::Rows<Row> rows{background, "exchangeRows",
                          [this](Row& row, int i) { row.exchangeButton.OnTap([this, i] { Exchange(i); }); }};
};
}

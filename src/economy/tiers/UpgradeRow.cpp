/*
 * Writes a level and an offer into the widgets of a row. The row remembers neither, so its user
 * must fill it again after every change.
 */
#include "economy/tiers/UpgradeRow.h"

#include "shell/widgets/Texts.h"

#include <fmt/core.h>

namespace economy
{
void UpgradeRow::Offer(std::string label, int price, int balance, shell::ButtonColor affordable)
{
    updateButton.SetText(std::move(label));
    updateButton.SetOffered(balance >= price, affordable);
    priceText.SetText(shell::CountText(price));
}

void UpgradeRow::OfferNothing()
{
    updateButton.SetText("Max");
    updateButton.SetColor(shell::ButtonColor::DarkGrey);
    priceText.SetText("");
}

void UpgradeRow::ShowLevel(int level, int maxLevel, int price, int balance)
{
    levelText.SetText(fmt::format("{}/{}", level, maxLevel));
    // At 9 of 10 the next level is offered; at 10 of 10 the price is ignored.
    if (level < maxLevel)
        Offer("Upgrade", price, balance);
    else
        OfferNothing();
}
}

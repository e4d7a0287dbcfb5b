/*
 * Shows what is about to be sold and at what price, and runs the sale given to Open when the
 * player confirms.
 */
#include "economy/inventory/SellConfirmation.h"

namespace economy
{
SellConfirmation::SellConfirmation(shell::Widget& parent, const std::string& name, shell::SoundManager& sound)
    : background(parent, name, sound), confirmButton(background, name + "Confirm", {}, shell::ButtonColor::Red),
      cancelButton(
          background, name + "Cancel", [this] { background.Close(); }, shell::ButtonColor::LightBlue)
{
    confirmButton.SetText("Sell");
    cancelButton.SetText("Cancel");
}

void SellConfirmation::Open(const Offer& offer, std::function<void()> sell)
{
    goods.SetIcon(offer.icon);
    goods.SetStars(offer.stars);
    goodsName.SetText(offer.name);
    priceText.SetIcon(offer.currencyIcon);
    priceText.SetText(offer.priceText);
    // Replaces the handler of the previous offer, so a confirmation sells what is shown now. The
    // window is hidden before the sale runs.
    confirmButton.OnTap(
        [this, sell = std::move(sell)]
        {
            background.Hide();
            sell();
        });
    background.PopUp();
}

}

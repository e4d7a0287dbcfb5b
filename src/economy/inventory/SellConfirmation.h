#pragma once

#include "shell/widgets/Window.h"

namespace economy
{
/// Asks once more before an item or a stone is sold, and shows what would go for how much.
class SellConfirmation
{
public:
    struct Offer
    {
        std::string name;
        std::string icon;
        int stars = 0;
        std::string priceText;
        std::string currencyIcon;
    };

    /// Its panel is called `name`, and its two buttons `name` followed by "Confirm" and "Cancel".
    SellConfirmation(shell::Widget& parent, const std::string& name, shell::SoundManager& sound);

    /// `sell` runs at most once, and must itself make sure that the goods are still there.
    void Open(const Offer& offer, std::function<void()> sell);

private:
    shell::Window background;
    shell::Cell goods{background, "goods"};
    shell::Label goodsName{background, "goodsName"};
    shell::Label priceText{background, "goodsPrice"};
    shell::Button confirmButton;
    shell::Button cancelButton;
};
}

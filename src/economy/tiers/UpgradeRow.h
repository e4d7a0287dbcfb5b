#pragma once

#include "shell/widgets/Widgets.h"

namespace economy
{
/// One line of the craft panel or the souls panel: something that is raised level by level for stones.
struct UpgradeRow : shell::Panel
{
    using Panel::Panel;

    /// The button's colour only informs: whoever handles the tap checks the price again.
    void Offer(std::string label, int price, int balance, shell::ButtonColor affordable = shell::ButtonColor::Green);
    void OfferNothing();

    /// The level, and the offer of the next level if there is one.
    void ShowLevel(int level, int maxLevel, int price, int balance);

    shell::Picture icon{*this, "icon"};
    shell::Label nameText{*this, "nameText"};
    shell::Label currentBonusText{*this, "currentBonusText"};
    shell::Label descriptionText{*this, "descriptionText"};
    shell::Label levelText{*this, "levelText"};
    shell::Button updateButton{*this, "updateButton"};
    shell::Label priceText{*this, "priceText"};
};
}

#pragma once

#include "shell/widgets/Widgets.h"

namespace economy
{
class GemShop;
struct TicketPack;

/// One good that is sold for gems, in the gem shop's window or the arena's.
struct ShopCard : shell::Picture
{
    using Picture::Picture;

    void Offer(std::string title, std::string icon, std::string description, int gems, shell::Button::Action buy);
    void OfferTickets(GemShop& gemShop, TicketPack pack);
    void OfferArenaSpeed(GemShop& gemShop);
    void ShowAffordability(const GemShop& gemShop);

    int price = 0;
    shell::Label titleText{*this, "titleText"};
    shell::Label descriptionText{*this, "descriptionText"};
    shell::Label stockText{*this, "stockText"};
    shell::Button button{*this, "buy"};
};
}

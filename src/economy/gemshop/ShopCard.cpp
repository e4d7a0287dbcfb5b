/*
 * Fills a card with one good, its price and the action that buys it. The ready-made offers all
 * pass through Offer, which stores the price that ShowAffordability later reads, so a card needs
 * an offer before its button can be coloured meaningfully.
 */
#include "economy/gemshop/ShopCard.h"

#include "economy/gemshop/GemShop.h"
#include "shell/rewards/RewardTypes.h"
#include "shell/widgets/Texts.h"

#include <fmt/core.h>

namespace economy
{
using shell::RewardTypes;

void ShopCard::Offer(std::string title, std::string icon, std::string description, int gems, shell::Button::Action buy)
{
    price = gems;
    SetIcon(std::move(icon));
    titleText.SetText(std::move(title));
    descriptionText.SetText(std::move(description));
    button.SetText(shell::CountText(price));
    button.OnTap(std::move(buy));
}

void ShopCard::OfferTickets(GemShop& gemShop, TicketPack pack)
{
    // The action keeps its own copy of the pack, which outlasts this call, but only a reference to
    // the shop, which must outlive the card.
    Offer(fmt::format("{} Arena Tickets", pack.amount), GetRewardIcon(RewardTypes::arenaticket),
          fmt::format("<color=green>{}</color> more fights\nin the arena", pack.amount), pack.price,
          [&gemShop, pack] { gemShop.BuyArenaTickets(pack); });
    stockText.SetText(fmt::format("x{}", pack.amount));
}

void ShopCard::OfferArenaSpeed(GemShop& gemShop)
{
    Offer("Arena Speed x2", GetRewardIcon(RewardTypes::arenaspeedx2),
          "Watch arena fights\n<color=green>twice</color> as fast, for good", GemShop::ARENASPEEDX2PRICE,
          [&gemShop] { gemShop.BuyArenaSpeedX2(); });
}

void ShopCard::ShowAffordability(const GemShop& gemShop)
{
    // Offer does not call this, so callers repeat it after a new offer or a change in gems.
    button.SetOffered(gemShop.CanAfford(price), shell::ButtonColor::Purple);
}
}

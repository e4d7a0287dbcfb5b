/*
 * Carries out the gem shop's purchases. Each checks the price first and returns without a change
 * if the gems fall short. Keys, boosts and the arena speed are granted on the spot, whereas
 * tickets go through a server request whose callback either confirms them or returns the gems.
 * SetGem adds its argument, so prices are passed as negatives and refunds as positives.
 */
#include "economy/gemshop/GemShop.h"

#include "net/API.h"
#include "shell/Context.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/rewards/RewardMessages.h"
#include "shell/widgets/Texts.h"

namespace economy
{
namespace
{
using shell::RewardScreenKind;
using shell::RewardTypes;

struct KeyGood
{
    int price;
    state::Stone stone;
    RewardScreenKind screen;
};

// Looked up by the value of `DungeonKey`, so the rows must follow the order of that enum.
constexpr std::array keyGoods{
    KeyGood{GemShop::BRONZEKEYGEMPRICE, state::Stone::BronzeKey, RewardScreenKind::BronzeKey},
    KeyGood{GemShop::SILVERKEYGEMPRICE, state::Stone::SilverKey, RewardScreenKind::SilverKey},
    KeyGood{GemShop::GOLDKEYGEMPRICE, state::Stone::GoldKey, RewardScreenKind::GoldKey},
};

struct BoostGood
{
    int price;
    void (state::StatsManager::*addTime)(float);
    RewardTypes reward;
};

// Looked up by the value of `Boost`, in the same way.
constexpr std::array boostGoods{
    BoostGood{GemShop::PRECIOUSITEMDROPCHANCEPRICE, &state::StatsManager::SetPreciousItemDropChanceTime,
              RewardTypes::preciousitemdropchanceboost},
    BoostGood{GemShop::COINDROPBOOSTPRICE, &state::StatsManager::SetCoinBoostTime, RewardTypes::coinboost},
};

}

GemShop::GemShop(shell::Context& context, shell::RewardMessages& rewardMessages, shell::AnalyticsManager& analytics)
    : context(context), rewardMessages(rewardMessages), analytics(analytics), owner(context.loop)
{
}

int GemShop::GetPrice(DungeonKey key)
{
    return keyGoods.at(engine::Index(key)).price;
}

int GemShop::GetPrice(Boost boost)
{
    return boostGoods.at(engine::Index(boost)).price;
}

bool GemShop::CanAfford(int price) const
{
    return context.stats.GetGem() >= price;
}

void GemShop::BuyDungeonKey(DungeonKey key)
{
    const KeyGood& good = keyGoods.at(engine::Index(key));
    if (!CanAfford(good.price))
        return;
    context.sound.PlayButtonSound();
    context.stats.AddPotionStone(good.stone, 1);
    context.stats.SetGem(-good.price);
    context.ui.OpenRewardScreen(good.screen, 1);
    // Counts on from the bronze counter by the key's place, so the three counters must follow the
    // order of the keys.
    analytics.Aggregate(Nth(shell::Counter::bronzeDungeonKeyBought, key));
}

void GemShop::BuyArenaTickets(TicketPack pack)
{
    if (!CanAfford(pack.price))
        return;
    AddArenaTicket(pack);
    context.stats.SetGem(-pack.price);
}

void GemShop::AddArenaTicketAsReward(int amount)
{
    // A price of zero marks the tickets as a gift, which the callback relies on.
    AddArenaTicket({amount, 0});
}

void GemShop::AddArenaTicket(TicketPack pack)
{
    // The pack is captured by value because the answer arrives after this call has returned.
    owner.Start(context.api.ArenaInsertTicket(context.stats.GetUID(), pack.amount,
                                              [this, pack](int status, const std::string&, int)
                                              { OnArenaTicketsInsertedCallback(status, pack); }));
}

// Only a paid pack gets a refund or a reward screen. If the request for `ticketsX3` fails, the
// 1800 gems taken come back; for a gift of 3 tickets nothing was taken, so nothing returns. The
// connection pop-up appears in both cases.
void GemShop::OnArenaTicketsInsertedCallback(int responseCode, TicketPack pack)
{
    const bool wasPaidFor = pack.price > 0;
    if (!net::IsSuccess(responseCode))
    {
        if (wasPaidFor)
            context.stats.SetGem(pack.price);
        context.ui.OpenPopUp(shell::cannotConnectText);
        return;
    }
    if (wasPaidFor)
        rewardMessages.OpenRewardScreen({RewardTypes::arenaticket, static_cast<double>(pack.amount)});
    // Raised for gifts as well, so that listeners can add them to the count they show.
    onArenaTicketBought.Raise(pack.amount);
}

void GemShop::BuyArenaSpeedX2()
{
    // The speed is bought once for good, so an owner is turned away before any gems are taken.
    if (context.stats.GetIs2xArenaSpeedBought() || !CanAfford(ARENASPEEDX2PRICE))
        return;
    context.sound.PlayButtonSound();
    context.stats.SetGem(-ARENASPEEDX2PRICE);
    context.stats.SetArena2xBoughtTrue();
    rewardMessages.OpenRewardScreen({RewardTypes::arenaspeedx2, 1});
    onArenaSpeedBought.Raise();
}

void GemShop::BuyBoost(Boost boost)
{
    const BoostGood& good = boostGoods.at(engine::Index(boost));
    // The tier is checked here too, so the purchase does not depend on the screen's lock.
    if (!context.stats.GetIsTierUnlocked(boostTier) || !CanAfford(good.price))
        return;
    context.sound.PlayButtonSound();
    context.stats.SetGem(-good.price);
    (context.stats.*good.addTime)(shell::boostSeconds);
    rewardMessages.AssignRewardList({{good.reward, shell::boostSeconds}});
}
}

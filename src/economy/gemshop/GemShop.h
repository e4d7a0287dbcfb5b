#pragma once

#include "engine/core/Owner.h"

#include <array>

namespace shell
{
struct Context;
class AnalyticsManager;
class RewardMessages;
}

namespace economy
{
enum class DungeonKey
{
    Bronze,
    Silver,
    Gold
};

enum class Boost
{
    PreciousItemDropChance,
    Coin
};

struct TicketPack
{
    int amount;
    int price;
};

/// Sells keys, arena goods and boosts for gems. A purchase that the player cannot make does nothing and shows nothing.
///
/// Arena tickets are the one good that the game server keeps. Their gems are taken when the request leaves, so that
/// they cannot be spent twice, and come back if it fails.
class GemShop
{
public:
    static constexpr int BRONZEKEYGEMPRICE = 600;
    static constexpr int SILVERKEYGEMPRICE = 1800;
    static constexpr int GOLDKEYGEMPRICE = 3000;
    static constexpr int ARENATICKETSX3GEMPRICE = 1800;
    static constexpr int ARENATICKETSX5GEMPRICE = 2500;
    static constexpr int ARENASPEEDX2PRICE = 6000;
    static constexpr int PRECIOUSITEMDROPCHANCEPRICE = 1500;
    static constexpr int COINDROPBOOSTPRICE = 1500;

    static constexpr TicketPack ticketsX3{3, ARENATICKETSX3GEMPRICE};
    static constexpr TicketPack ticketsX5{5, ARENATICKETSX5GEMPRICE};
    static constexpr std::array ticketPacks{ticketsX3, ticketsX5};
    static constexpr int boostTier = 2;

    GemShop(shell::Context& context, shell::RewardMessages& rewardMessages, shell::AnalyticsManager& analytics);

    static int GetPrice(DungeonKey key);
    static int GetPrice(Boost boost);
    bool CanAfford(int price) const;

    void BuyDungeonKey(DungeonKey key);
    void BuyArenaTickets(TicketPack pack);
    void BuyArenaSpeedX2();
    /// A boost that is still running is extended.
    void BuyBoost(Boost boost);

    /// Costs nothing, and leaves the reward's pop-up to the caller.
    void AddArenaTicketAsReward(int amount);

    /// The server has confirmed that it added this many.
    engine::Event<int> onArenaTicketBought;
    engine::Event<> onArenaSpeedBought;

private:
    void AddArenaTicket(TicketPack pack);
    void OnArenaTicketsInsertedCallback(int responseCode, TicketPack pack);

    shell::Context& context;
    shell::RewardMessages& rewardMessages;
    shell::AnalyticsManager& analytics;
    engine::Owner owner;
};
}

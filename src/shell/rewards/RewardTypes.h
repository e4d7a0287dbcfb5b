#pragma once

#include "state/record/Ids.h"

#include <optional>
#include <string>

namespace state
{
struct Item;
class StatsManager;
}

namespace shell
{
/// Everything that the game hands out in one piece. The numbers travel in gifts and coupons, so none may change, and a
/// server may send one that is not listed here.
enum class RewardTypes
{
    gem = 0,
    skin1 = 1,
    skin2 = 2,
    skin3 = 3,
    removeads = 4,
    pet1 = 5,
    pet2 = 6,
    coin = 7,
    bronzekey = 8,
    silverkey = 9,
    goldkey = 10,
    egg = 11,
    realpet1 = 12,
    preciousitemdropchanceboost = 13,
    gearnut = 14,
    soulpiece = 15,
    oyster = 16,
    coinboost = 17,
    skin4 = 18,
    arenaspeedx2 = 19,
    arenaspeedx4 = 20,
    arenaticket = 21,
    expreward = 22,
    levelup = 23,
    realpet2 = 24,
    potionstone1 = 25,
    potionstone2 = 26,
    potionstone3 = 27,
    potionstone4 = 28,
    potionstone5 = 29,
    batrune = 30,
    damageenhancement = 31,
    armorpenenhancement = 32,
};

/// How long a boost runs, whether bought or granted, and whatever the amount of its reward says.
inline constexpr float boostSeconds = 1800;

struct Reward
{
    RewardTypes type{};
    double amount = 0;
};

/// Empty for an unknown number.
std::string GetRewardName(RewardTypes type, const state::StatsManager& stats);

/// A drawing; a plain gift for an unknown number.
std::string GetRewardIcon(RewardTypes type);

/// "1.23M", "30 minutes", "+2 Level".
std::string GetRewardAmountText(Reward reward);

/// The catalogue's skin that the reward stands for, or null if it is no skin.
const state::Item* GetRewardSkin(RewardTypes type);
std::optional<state::PetId> GetRewardPet(RewardTypes type);
}

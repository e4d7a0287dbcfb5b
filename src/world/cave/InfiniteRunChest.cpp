/*
 * Takes cave chests from the player's stock and draws one reward for each. GrantOne hands the
 * reward to the stats at once, and OpenChest then passes the whole list to the reward messages for
 * display.
 */
#include "world/cave/InfiniteRunChest.h"

#include "engine/core/Random.h"

namespace world
{
namespace
{
using shell::RewardTypes;
using state::Stone;

enum class InfiniteRunChestRewards
{
    coin,
    gem,
    potionstone,
    egg
};

// Has to match the number of enumerators above. It is the upper bound of the draw, which is itself
// never drawn.
constexpr int rewardKindCount = 4;
constexpr int potionStoneKindCount = state::allPotions.size();
// Three hours, or 10,800 seconds: an income of 50 a second makes a reward of 540,000 coins.
constexpr double incomeSeconds = 3 * 60 * 60;
constexpr int gems = 150;
constexpr int potionStones = 5;
constexpr int eggs = 5;
}

InfiniteRunChest::InfiniteRunChest(shell::Context& context, shell::RewardMessages& rewardMessages)
    : context(context), rewardMessages(rewardMessages)
{
}

void InfiniteRunChest::OpenChest(int number)
{
    std::vector<shell::Reward> rewards;
    for (int i = 0; i < number; ++i)
    {
        context.stats.AddPotionStone(Stone::CaveChest, -1);
        rewards.push_back(GrantOne());
    }
    rewardMessages.AssignRewardList(std::move(rewards));
}

shell::Reward InfiniteRunChest::GrantOne()
{
    state::StatsManager& stats = context.stats;
    switch (InfiniteRunChestRewards{context.random.Range(0, rewardKindCount)})
    {
    case InfiniteRunChestRewards::coin:
    {
        const double coins = stats.GetTotalBookIncomePerSecond() * incomeSeconds;
        stats.SetCoin(coins);
        return {RewardTypes::coin, coins};
    }
    case InfiniteRunChestRewards::gem: stats.SetGem(gems); return {RewardTypes::gem, gems};
    case InfiniteRunChestRewards::potionstone:
    {
        // The same number picks the stone and its reward type, so both enums must list the potion
        // stones in the same order: kind 2 is Stone 2 and the type two after potionstone1.
        const int kind = context.random.Range(0, potionStoneKindCount);
        stats.AddPotionStone(Stone{kind}, potionStones);
        return {RewardTypes{static_cast<int>(RewardTypes::potionstone1) + kind}, potionStones};
    }
    case InfiniteRunChestRewards::egg: break;
    }
    stats.AddPotionStone(Stone::Egg, eggs);
    return {RewardTypes::egg, eggs};
}
}

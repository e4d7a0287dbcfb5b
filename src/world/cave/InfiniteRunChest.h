#pragma once

#include "shell/Context.h"
#include "shell/rewards/RewardMessages.h"

namespace world
{
/// Opens the chests that cave runs earn. Each holds coins, gems, potion stones or eggs.
class InfiniteRunChest
{
public:
    InfiniteRunChest(shell::Context& context, shell::RewardMessages& rewardMessages);

    /// Spends that many chests, which the player must own, and shows their rewards one after another.
    void OpenChest(int number);

private:
    shell::Reward GrantOne();

    shell::Context& context;
    shell::RewardMessages& rewardMessages;
};
}

#pragma once

#include "engine/core/Event.h"
#include "shell/rewards/RewardTypes.h"

namespace shell
{
struct Context;
class RewardMessages;
}

namespace state
{
class ItemDatabase;
}

namespace economy
{
class PlayerInventory;

/// Turns a reward number and an amount, as gifts and coupons carry them, into a change of the game state.
class RewardGrant
{
public:
    RewardGrant(shell::Context& context, const state::ItemDatabase& itemDatabase, PlayerInventory& playerInventory,
                shell::RewardMessages& rewardMessages);

    /// Shows nothing. Returns false only for a skin that found no empty slot; a number without a grant does nothing.
    bool AddReward(shell::Reward reward);

    /// Grants, and shows the reward's pop-up or, for a skin that did not fit, "Inventory is full!".
    void GrantAndShow(shell::Reward reward);
    /// The same for a batch, whose pop-ups go through the queue.
    void GrantAndShowAll(const std::vector<shell::Reward>& rewards);

    /// Arena tickets are kept on the game server, where the gem shop adds this many.
    engine::Event<int> onArenaTicketsGranted;

private:
    shell::Context& context;
    const state::ItemDatabase& itemDatabase;
    PlayerInventory& playerInventory;
    shell::RewardMessages& rewardMessages;
};
}

/*
 * Applies a reward to the statistics or, for a skin, to the inventory, and reports whether it was
 * taken. AddReward does the granting without any display; the two other methods call it and use
 * its result to choose between the reward display and the full-inventory notice.
 */
#include "economy/rewards/RewardGrant.h"

#include "economy/inventory/PlayerInventory.h"
#include "shell/Context.h"
#include "shell/rewards/RewardMessages.h"
#include "shell/widgets/Texts.h"
#include "state/items/ItemDatabase.h"

namespace economy
{
RewardGrant::RewardGrant(shell::Context& context, const state::ItemDatabase& itemDatabase,
                         PlayerInventory& playerInventory, shell::RewardMessages& rewardMessages)
    : context(context), itemDatabase(itemDatabase), playerInventory(playerInventory), rewardMessages(rewardMessages)
{
}

bool RewardGrant::AddReward(shell::Reward reward)
{
    // Skins are settled before the switch, as they alone can be refused. Ids count from 1 and the
    // list from 0, so itemId 7 is read at index 6.
    if (const state::Item* skin = GetRewardSkin(reward.type))
        return playerInventory.AddNewItem(itemDatabase.GetItems(state::ItemType::Skin).at(skin->itemId - 1));

    using enum shell::RewardTypes;
    using state::Stone;
    state::StatsManager& stats = context.stats;
    // Stones and tickets are counted in whole numbers within int range; gems, coins and experience
    // use the amount as it came.
    const int count = engine::SaturatingInt(reward.amount);
    switch (reward.type)
    {
    case gem: stats.SetGem(reward.amount); break;
    case coin: stats.SetCoin(reward.amount); break;
    case expreward: stats.AddExp(reward.amount, false); break;
    case removeads: stats.RemoveAds(); break;
    case pet1:
    // The amount plays no part: either pet reward gives one upgrade.
    case pet2: stats.UpgradePet(GetRewardPet(reward.type).value()); break;
    case bronzekey: stats.AddPotionStone(Stone::BronzeKey, count); break;
    case silverkey: stats.AddPotionStone(Stone::SilverKey, count); break;
    case goldkey: stats.AddPotionStone(Stone::GoldKey, count); break;
    case gearnut: stats.AddPotionStone(Stone::GearNut, count); break;
    case soulpiece: stats.AddPotionStone(Stone::SoulPiece, count); break;
    case oyster: stats.AddPotionStone(Stone::Oyster, count); break;
    case preciousitemdropchanceboost: stats.SetPreciousItemDropChanceTime(shell::boostSeconds); break;
    case coinboost: stats.SetCoinBoostTime(shell::boostSeconds); break;
    case arenaspeedx2: stats.SetArena2xBoughtTrue(); break;
    case arenaspeedx4: stats.SetArena4xBoughtTrue(); break;
    case arenaticket: onArenaTicketsGranted.Raise(count); break;
    // A type without a case still ends in true, so callers show it as granted.
    default: break;
    }
    return true;
}

void RewardGrant::GrantAndShow(shell::Reward reward)
{
    if (AddReward(reward))
        rewardMessages.OpenRewardScreen(reward);
    else
        context.ui.OpenPopUp(shell::inventoryFullText);
}

void RewardGrant::GrantAndShowAll(const std::vector<shell::Reward>& rewards)
{
    std::vector<shell::Reward> granted;
    for (const shell::Reward& reward : rewards)
        if (AddReward(reward))
            granted.push_back(reward);
    // Must be compared before the move below gives the list away. With three rewards and one
    // refused skin, two are displayed and the notice opens once, however many were refused.
    const bool wasAnyRefused = granted.size() < rewards.size();
    rewardMessages.AssignRewardList(std::move(granted));
    if (wasAnyRefused)
        context.ui.OpenPopUp(shell::inventoryFullText);
}

}

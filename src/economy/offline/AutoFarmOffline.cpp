/*
 * Rewards the player for time spent away. CheckOfflineFarmTimer measures the absence, has the hunt
 * worked out and opens a window with the result, which waits in `offered` until it is collected,
 * collected threefold after an ad, or dismissed. Grant is the one place that pays out, and an
 * empty `offered` means there is nothing left to pay.
 */
#include "economy/offline/AutoFarmOffline.h"

#include "engine/text/FormatNumber.h"
#include "net/CurrentTime.h"
#include "shell/Context.h"
#include "shell/ads/MyRewardedAd.h"
#include "shell/rewards/RewardMessages.h"
#include "state/save/SaveGame.h"
#include "world/enemies/EnemyDefinition.h"

#include <fmt/core.h>

namespace economy
{
using shell::RewardTypes;

namespace
{
constexpr double shortestAbsenceSeconds = 60;
constexpr int adFactor = 3;

/// In the order of `offlineStones`.
constexpr std::array stoneRewards{RewardTypes::gearnut, RewardTypes::soulpiece, RewardTypes::oyster};
}

AutoFarmOffline::AutoFarmOffline(shell::Context& context, shell::MyRewardedAd& myRewardedAd,
                                 shell::RewardMessages& rewardMessages)
    : context(context), myRewardedAd(myRewardedAd), rewardMessages(rewardMessages),
      background(context.root, "offlineReward", context.sound)
{
}

void AutoFarmOffline::CheckOfflineFarmTimer(std::span<const world::EnemyDefinition> enemies, state::SaveGame& saveGame)
{
    state::StatsManager& stats = context.stats;
    // Time beyond the longest absence earns nothing more.
    const double seconds = std::min(stats.GetOfflineFarmTimeDifference().TotalSeconds(),
                                    state::StatsManager::GetOfflineTimerMaxOfflineFarm());
    // Exactly 60 seconds is still too short. The enemy is chosen by the damage the player has now.
    if (seconds > shortestAbsenceSeconds)
        OpenUI(seconds, HuntOffline(seconds, GetChosenEnemy(enemies, stats.GetDamage().value), stats, context.random));
    saveGame.SetCanOfflineFarmSave(true);
    // Must follow OpenUI, which reads the old stamp to show how long the player was away. Setting
    // it starts the next absence, whether or not this one earned anything.
    stats.SetOfflineFarmLastClosedTimeToNow();
}

void AutoFarmOffline::Collect()
{
    Grant(1);
}

void AutoFarmOffline::CollectX3()
{
    // Without an offer no ad is proposed. The reward comes back through a callback, by which time
    // the offer may be gone, so Grant checks again.
    if (offered)
        myRewardedAd.Offer(shell::RewardedAdRewardType::OfflineFarm, [this] { GiveAdReward(); });
}

void AutoFarmOffline::GiveAdReward()
{
    Grant(adFactor);
}

void AutoFarmOffline::AreYouSureScreen()
{
    sureScreen.Open();
}

void AutoFarmOffline::AreYouSureNo()
{
    sureScreen.Close();
}

void AutoFarmOffline::CloseUI()
{
    context.sound.PlayButtonSound();
    // Closing drops the offer without paying it.
    Dismiss();
}

void AutoFarmOffline::OpenUI(double seconds, const OfflineReward& reward)
{
    offered = reward;
    const double longestAbsenceSeconds = state::StatsManager::GetOfflineTimerMaxOfflineFarm();
    const engine::DateTime stamp = context.stats.GetOfflineFarmLastClosedTime();
    // The seconds were capped by the caller, so at the limit they equal it and the fixed text is
    // shown; the stamp would give the uncapped time.
    offlineTime.SetText(seconds >= longestAbsenceSeconds ? "12:00:00"
                                                         : context.clock.GetTimeDiffStringOfflineFarm(stamp));
    offlineTime.SetValue(seconds, longestAbsenceSeconds);
    enemyDividerTimeInfoText.SetText(fmt::format("(You slay 1 enemy per <color=green>{}</color> seconds offline time)",
                                                 engine::FormatFixed(GetOfflineFarmDivider(context.stats))));
    enemiesSlayedText.SetText(
        fmt::format("You slayed <color=green>{} enemies</color> while you were offline and gained the rewards below;",
                    engine::FormatGrouped(reward.enemiesSlayed)));

    // Lists the plain reward; the threefold amounts are worked out when they are granted.
    const std::vector<shell::Reward> items = Itemise(reward, 1);
    rewardRows.Resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        rewardRows[i].SetIcon(GetRewardIcon(items[i].type));
        rewardRows[i].SetText(GetRewardAmountText(items[i]));
    }
    background.PopUp();
}

void AutoFarmOffline::Grant(int factor)
{
    if (!offered)
        return;
    // Copied because Dismiss empties `offered`. Emptying it before paying also means that a second
    // call, such as an ad that ends after Collect, pays nothing.
    const OfflineReward reward = *offered;
    Dismiss();

    // The levels are counted before the experience is added.
    std::vector<shell::Reward> items = Itemise(reward, factor);
    // The stats and the list are multiplied by the same factor, so the message names what was
    // paid: 200 coins at factor 3 are 600 in both.
    context.stats.SetCoin(factor * reward.coinsEarned);
    context.stats.AddExp(factor * reward.expEarned, true);
    for (std::size_t kind = 0; kind < offlineStones.size(); ++kind)
        context.stats.AddPotionStone(offlineStones[kind], factor * reward.stonesDropped[kind]);
    rewardMessages.AssignRewardList(std::move(items));
}

void AutoFarmOffline::Dismiss()
{
    offered.reset();
    sureScreen.Hide();
    background.Hide();
}

std::vector<shell::Reward> AutoFarmOffline::Itemise(const OfflineReward& reward, int factor) const
{
    const double exp = factor * reward.expEarned;
    std::vector<shell::Reward> items{{RewardTypes::coin, factor * reward.coinsEarned}, {RewardTypes::expreward, exp}};
    const auto addIfAny = [&items](RewardTypes type, int count)
    {
        // Coins and experience are listed even at zero, while levels and stones get a row only
        // when there are some.
        if (count > 0)
            items.push_back({type, static_cast<double>(count)});
    };
    // Asks how many levels this experience would bring from the player's present state, without
    // adding it.
    addIfAny(RewardTypes::levelup, context.stats.SimulateLevelUp(exp));
    // Drops of 1, 0 and 2 at factor 3 add 3 gear nuts and 6 oysters, and no row for soul pieces.
    for (std::size_t kind = 0; kind < stoneRewards.size(); ++kind)
        addIfAny(stoneRewards[kind], factor * reward.stonesDropped[kind]);
    return items;
}
}

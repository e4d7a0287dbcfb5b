/*
 * Offers two cave boosts, each for one rewarded ad. A tap on a HUD button opens the offer window,
 * its watch button asks for the ad, and the ad's callback switches the boost on through the stats
 * manager. No copy of the active state is kept here: it is read back from the stats' surroundings,
 * so UpdateButtons has to follow each change.
 */
#include "world/cave/InfiniteRunADBoosts.h"

#include "shell/ads/MyRewardedAd.h"
#include "world/Banners.h"

#include <fmt/core.h>

namespace world
{
namespace
{
using shell::RewardedAdRewardType;
using state::StatsManager;

struct BoostKind
{
    const char* icon;
    const char* buttonText;
    const char* statistic;
    const char* banner;
    RewardedAdRewardType ad;
    // Pointers to members let one table serve both boosts: this flag is read through
    // GetSurroundings, and the setter below changes it.
    bool state::Surroundings::*isActive;
    void (StatsManager::*setActive)(bool);
};

// Indexed by Boost and by button row, so the order must stay Speed at 0, Damage at 1.
constexpr std::array<BoostKind, 2> kinds{
    {{"icons/run-speed", "+%100 speed", "movement speed", "Speed Boost!", RewardedAdRewardType::InfiniteRunSpeed,
      &state::Surroundings::infiniteRunSpeedBonusActive, &StatsManager::SetCaveSpeedBonus},
     {"icons/run-damage", "+%100 damage", "damage", "Damage Boost!", RewardedAdRewardType::InfiniteRunDamage,
      &state::Surroundings::infiniteRunDamageBonusActive, &StatsManager::SetCaveDamageBonus}}};

const BoostKind& KindOf(InfiniteRunADBoosts::Boost boost)
{
    return kinds.at(engine::Index(boost));
}
}

InfiniteRunADBoosts::InfiniteRunADBoosts(shell::Context& context, shell::MyRewardedAd& rewardedAd, Banners& banners)
    : context(context), rewardedAd(rewardedAd), banners(banners),
      buttons(context.ui.infiniteRunUIHolder, "runBoosts",
              [this](BoostButton& button, int index)
              {
                  button.SetIcon(kinds.at(index).icon);
                  button.OnTap([this, index] { OpenADUI(Boost{index}); });
              })
{
    // The rows must exist before UpdateButtons, which indexes both of them.
    buttons.Resize(kinds.size());
    UpdateButtons();
}

void InfiniteRunADBoosts::OpenADUI(Boost boost)
{
    if (IsActive(boost))
        return;
    // Both boosts share this window, so its text, tap handler and icon are set at every opening.
    adWatchBackground.Open();
    adWatchText.SetText(fmt::format("Get <color=green>+%100 {}</color> boost.", KindOf(boost).statistic));
    adWatchButton.OnTap([this, boost] { WatchADYes(boost); });
    adWatchIcon.SetIcon(KindOf(boost).icon);
}

void InfiniteRunADBoosts::CloseADUI()
{
    adWatchBackground.Close();
}

void InfiniteRunADBoosts::WatchADYes(Boost boost)
{
    if (!IsActive(boost))
        rewardedAd.Offer(KindOf(boost).ad, owner.Guard([this, boost] { GiveAdReward(boost); }));
}

void InfiniteRunADBoosts::OnMapEntranceResetAdBonuses()
{
    // Both setters are called whether or not their boost is active, and before UpdateButtons reads
    // the flags back.
    for (const BoostKind& kind : kinds)
        (context.stats.*kind.setActive)(false);
    adWatchBackground.Hide();
    UpdateButtons();
}

bool InfiniteRunADBoosts::IsActive(Boost boost) const
{
    return context.stats.GetSurroundings().*KindOf(boost).isActive;
}

void InfiniteRunADBoosts::GiveAdReward(Boost boost)
{
    (context.stats.*KindOf(boost).setActive)(true);
    adWatchBackground.Hide();
    UpdateButtons();
    banners.PlayBonusCollectedAnim(KindOf(boost).banner);
}

void InfiniteRunADBoosts::UpdateButtons()
{
    for (const Boost boost : {Boost::Speed, Boost::Damage})
    {
        BoostButton& button = buttons[engine::Index(boost)];
        const bool isActive = IsActive(boost);
        // The ad mark shows only while the boost still costs an ad.
        button.adIcon.Show(!isActive);
        button.SetText(isActive ? "Active" : KindOf(boost).buttonText);
        button.SetColor(isActive ? shell::ButtonColor::Green : shell::ButtonColor::Purple);
    }
}
}

/*
 * Drives two displays from the same gem count: the HUD button, which is kept current at all times,
 * and the screen, which is refreshed only while it is shown. Changes arrive through listeners, and
 * a timer renews the countdown. Shaking runs from the time check through the rewarded ad to the
 * callback that collects the payout and opens the reward screen.
 */
#include "economy/piggybank/PiggyBank.h"

#include "engine/text/FormatNumber.h"
#include "net/CurrentTime.h"
#include "shell/Context.h"
#include "shell/ads/MyRewardedAd.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/widgets/Texts.h"

namespace economy
{
namespace
{
using shell::ButtonColor;

constexpr auto fullColor = engine::Color::FromFractions(0, 1, 0);
constexpr auto fillingColor = engine::Color::FromFractions(1, 0.5137255f, 0.90588236f);

std::string GetGemText(int gems)
{
    return shell::WithIcon(engine::FormatGrouped(gems));
}

int GetPayout(int gems)
{
    // Whole gems only: 1,234 gives 123, and fewer than 10 give 0.
    return gems / 10;
}
}

PiggyBank::PiggyBank(shell::Context& context, shell::MyRewardedAd& myRewardedAd, shell::AnalyticsManager& analytics)
    : context(context), myRewardedAd(myRewardedAd), analytics(analytics),
      openButton(context.ui.gameNormalUIHolderSecond, "piggyButton", [this] { OpenPiggyBank(); }),
      piggyBankBackground(context.root, "piggyBankScreen", context.sound), owner(context.loop)
{
    // The listeners below report only later changes, so the button needs its first text here.
    UpdateDownGemText();
    maxGemText.SetText(GetGemText(state::PIGGYBANKMAXGEM));
    owner.Listen(context.stats.onPiggyBankUpdated,
                 [this]
                 {
                     UpdateUI();
                     UpdateDownGemText();
                     UpdateShakeText();
                 });
    owner.Listen(context.stats.onPiggyBankGemAdded, [this](int amount) { InstantiateDiamondAddedObject(amount); });
    // The countdown moves on without any change to the bank, so it needs a timer besides the
    // listener.
    owner.Every(1, [this] { UpdateShakeText(); });
}

void PiggyBank::OpenPiggyBank()
{
    analytics.Aggregate(shell::Counter::piggyBankOpened);
    piggyBankBackground.Open();
    // Both updates return at once while the screen is not shown, so they must follow Open.
    UpdateUI();
    UpdateShakeText();
}

void PiggyBank::ClosePiggyBank()
{
    piggyBankBackground.Close();
}

bool PiggyBank::canShake() const
{
    // The stored time is the moment from which shaking is allowed, that moment included.
    return context.clock.GetCurrentTime() >= context.stats.GetPiggyBankTime();
}

void PiggyBank::CollectWithAd()
{
    // The reward is given by the callback, not here. The callback captures this object, which is
    // why it goes through the owner's guard.
    if (canShake())
        myRewardedAd.Offer(shell::RewardedAdRewardType::Piggy, owner.Guard([this] { GiveAdReward(); }));
}

void PiggyBank::GiveAdReward()
{
    analytics.Aggregate(shell::Counter::piggyBankShaked);
    // Must be read before the collection, which works on the same gems. With 2,000 in the bank,
    // the reward screen then shows 200.
    const int payout = GetPayout(context.stats.GetPiggyBankCurrentGems());
    context.stats.CollectPiggyBankTenPercent();
    context.ui.OpenRewardScreen(shell::RewardScreenKind::Gem, payout);
}

void PiggyBank::UpdateUI()
{
    // Nothing is lost by skipping a closed screen, since OpenPiggyBank refreshes it.
    if (!piggyBankBackground.IsShown())
        return;
    const int gems = context.stats.GetPiggyBankCurrentGems();
    gemText.SetText(GetGemText(gems));
    payoutText.SetText(GetGemText(GetPayout(gems)));
    slider.SetValue(gems, state::PIGGYBANKMAXGEM);
}

void PiggyBank::UpdateDownGemText()
{
    const int gems = context.stats.GetPiggyBankCurrentGems();
    // The button's selection, the colour and the text all follow from this one test, so they
    // change together.
    const bool isFull = gems >= state::PIGGYBANKMAXGEM;
    openButton.SetSelected(isFull);
    gemTextDown.SetTextColor(isFull ? fullColor : fillingColor);
    gemTextDown.SetText(isFull ? "Full!" : GetGemText(gems));
}

void PiggyBank::InstantiateDiamondAddedObject(int amount)
{
    gemAddedText.Post(shell::WithIcon("+" + std::to_string(amount)));
}

void PiggyBank::UpdateShakeText()
{
    if (!piggyBankBackground.IsShown())
        return;
    const bool isReady = canShake();
    // The same check that CollectWithAd makes picks the label: an invitation to shake, or the time
    // that remains.
    shakeButton.SetText(isReady ? "<sprite=0> Shake"
                                : context.clock.GetTimeDiffString(context.stats.GetPiggyBankTime()));
    shakeButton.SetOffered(isReady, ButtonColor::LightBlue);
}
}

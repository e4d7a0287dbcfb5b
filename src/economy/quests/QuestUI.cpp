/*
 * Draws the campaign and daily quests, pays gems for the completed ones and runs the HUD badge and
 * completion banner. Events from the statistics drive it: a changed quest redraws both lists, a
 * completed one plays the banner and refreshes the badge. A claim reads the quest afresh, grants
 * the gems, records the claim, then redraws. Separately, a check each minute compares the clock's
 * date with the stored reset time and restarts the dailies.
 */
#include "economy/quests/QuestUI.h"

#include "engine/text/Markup.h"
#include "net/CurrentTime.h"
#include "shell/Context.h"
#include "shell/ads/MyRewardedAd.h"
#include "shell/analytics/AnalyticsManager.h"

#include <fmt/core.h>

namespace economy
{
namespace
{
using shell::ButtonColor;
using state::CampaignQuest;
using state::DailyQuest;
using state::Quest;

constexpr int QUESTINITIALREWARD = 100;
constexpr int QUESTREWARDINCREMENTVALUE = 20;
constexpr int QUESTDAILYREWARD = 250;
constexpr int QUESTDAILYCOMPLETEDREWARD = 1000;

constexpr int campaignTab = 0;
constexpr float resetCheckSeconds = 60;
constexpr float glowSeconds = 1;

std::string GetTitle(const Quest& quest)
{
    // Daily titles are used as they stand, while a campaign title is a pattern that takes the
    // quest's level.
    return quest.isDaily ? std::string(quest.title)
                         : engine::FillPattern(quest.title, std::to_string(quest.questLevel));
}
}

void QuestUI::Row::Draw(const Quest& quest, int gems)
{
    titleText.SetText(GetTitle(quest));
    descriptionText.SetText(engine::FillPattern(quest.description, std::to_string(quest.maxNumber)));
    slider.SetValue(quest.currentNumber, quest.maxNumber);
    slider.SetText(fmt::format("{}/{}", quest.currentNumber, quest.maxNumber));
    reward.SetText(std::to_string(gems));
    button.SetText(quest.isClaimed ? "Claimed" : "Claim");
    // Being claimed outranks being completed: a claimed quest is dark grey whatever its progress,
    // a completed one purple, and an unfinished one light grey.
    const ButtonColor unclaimed = quest.isCompleted ? ButtonColor::Purple : ButtonColor::LightGrey;
    button.SetColor(quest.isClaimed ? ButtonColor::DarkGrey : unclaimed);
}

QuestUI::QuestUI(shell::Context& context, shell::MyRewardedAd& myRewardedAd, shell::AnalyticsManager& analytics)
    : context(context), myRewardedAd(myRewardedAd), analytics(analytics),
      questsButton(context.ui.gameNormalUIHolderSecond, "questsButton", [this] { OpenUI(); }),
      questCompletedText(context.ui.hud, "questCompletedText"),
      questCompletedBackground(context.ui.hud, "questCompletedBackground", shell::Initially::Hidden),
      questsBackground(context.root, "questsScreen", context.sound),
      tabs(questsBackground, "questTabs", {{"Campaign", "icons/quests"}, {"Daily", "icons/calendar"}},
           [this](int i) { OpenScreen(i); }),
      owner(context.loop)
{
    // The rows are sized before the listeners below are registered, because those handlers index
    // into them.
    InstantiateUI();
    ChangeNotificationObject();
    owner.Listen(context.stats.onQuestChanged,
                 [this]
                 {
                     UpdateCampaignUI();
                     UpdateDailyUI();
                 });
    owner.Listen(context.stats.onQuestCompleted,
                 [this](const Quest& quest)
                 {
                     PlayCampaignQuestCompletedAnim(quest);
                     ChangeNotificationObject();
                 });
    // Gives nextDay its first value at once; the repeating check would leave it unset for the
    // first minute.
    CheckDailyQuestTimer();
    owner.Every(resetCheckSeconds, [this] { CheckDailyQuestTimer(); });
    owner.Every(1, [this] { CheckTimerText(); });
}

void QuestUI::InstantiateUI()
{
    campaignQuests.Resize(state::allCampaignQuests.size());
    for (const CampaignQuest id : state::allCampaignQuests)
    {
        Row& row = campaignQuests[engine::Index(id)];
        row.SetIcon(fmt::format("icons/quest-{}", engine::Index(id)));
        // Campaign rows keep this one action for good. Daily rows get theirs in UpdateDailyUI,
        // because the WatchAds row changes what a tap does.
        row.button.OnTap([this, id] { CompleteCampaignQuest(id); });
    }
    dailyQuests.Resize(state::allDailyQuests.size());
    for (const DailyQuest id : state::allDailyQuests)
        dailyQuests[engine::Index(id)].SetIcon(fmt::format("icons/daily-{}", engine::Index(id)));
}

int QuestUI::GetQuestReward(int questLevel)
{
    // Level 1 pays 100, level 2 pays 120 and level 6 pays 200. Subtracting 1.0 moves the sum to
    // double, so a huge level cannot overflow an int before SaturatingInt limits the result.
    return engine::SaturatingInt(QUESTINITIALREWARD + QUESTREWARDINCREMENTVALUE * (questLevel - 1.0));
}

int QuestUI::GetDailyQuestReward(DailyQuest id)
{
    return id == DailyQuest::CompleteAll ? QUESTDAILYCOMPLETEDREWARD : QUESTDAILYREWARD;
}

void QuestUI::OpenUI()
{
    analytics.Aggregate(shell::Counter::questsOpened);
    OpenScreen(campaignTab);
    // The window must be shown before the calls below, since the text and list updates return
    // early while it is hidden. CheckDailyQuestTimer then goes ahead of CheckTimerText because it
    // sets the nextDay that the countdown reads.
    questsBackground.PopUp();
    CheckDailyQuestTimer();
    CheckTimerText();
    UpdateCampaignUI();
    UpdateDailyUI();
}

void QuestUI::CloseUI()
{
    questsBackground.Close();
}

void QuestUI::OpenScreen(int i)
{
    context.sound.PlayButtonSound();
    tabs.Choose(i);
}

void QuestUI::UpdateCampaignUI()
{
    // Changes that arrive while the screen is closed are not drawn; OpenUI draws the current state
    // instead.
    if (!questsBackground.IsShown())
        return;
    for (const CampaignQuest id : state::allCampaignQuests)
    {
        const Quest& quest = context.stats.GetQuest(id);
        campaignQuests[engine::Index(id)].Draw(quest, GetQuestReward(quest.questLevel));
    }
}

void QuestUI::UpdateDailyUI()
{
    if (!questsBackground.IsShown())
        return;
    for (const DailyQuest id : state::allDailyQuests)
    {
        const Quest& quest = context.stats.GetQuest(id);
        Row& row = dailyQuests[engine::Index(id)];
        row.Draw(quest, GetDailyQuestReward(id));
        // Set at each draw, so that the WatchAds row goes back to claiming once its quest is
        // completed. Until then the branch below puts the video action in its place.
        row.button.OnTap([this, id] { CompleteDailyQuest(id); });
        if (id == DailyQuest::WatchAds && !quest.isCompleted && !quest.isClaimed)
        {
            row.button.SetText("Watch");
            row.button.SetColor(ButtonColor::LightBlue);
            row.button.OnTap([this] { WatchDailyQuestVideo(); });
        }
    }
}

void QuestUI::CompleteCampaignQuest(CampaignQuest id)
{
    state::StatsManager& stats = context.stats;
    const Quest& quest = stats.GetQuest(id);
    // Grey is only a colour here, and the row's action stays attached, so a tap on an unfinished
    // quest has to end without payment.
    if (!quest.isCompleted)
        return;
    // Worked out before the claim is recorded, so that the payment rests on the level just
    // completed.
    const int reward = GetQuestReward(quest.questLevel);
    stats.SetGem(reward);
    // ReachLevel passes on the player's present level; the other campaign quests pass 0.
    stats.CompleteCampaignQuest(id, id == CampaignQuest::ReachLevel ? stats.GetLevel() : 0);
    context.ui.OpenRewardScreen(shell::RewardScreenKind::Gem, reward);
    UpdateCampaignUI();
    ChangeNotificationObject();
}

void QuestUI::CompleteDailyQuest(DailyQuest id)
{
    state::StatsManager& stats = context.stats;
    const Quest& quest = stats.GetQuest(id);
    // A claimed daily stays in the list with its action, so the claimed flag is tested as well to
    // keep a second tap from paying again.
    if (!quest.isCompleted || quest.isClaimed)
        return;
    const int reward = GetDailyQuestReward(id);
    stats.SetGem(reward);
    // CompleteAll advances when a daily is claimed, not when it is completed. Its own claim is
    // left out, or it would count towards itself.
    if (id != DailyQuest::CompleteAll)
        stats.IncreaseDailyQuestCount(DailyQuest::CompleteAll, 1);
    stats.CompleteDailyQuest(id);
    context.ui.OpenRewardScreen(shell::RewardScreenKind::Gem, reward);
    UpdateDailyUI();
    ChangeNotificationObject();
}

void QuestUI::WatchDailyQuestVideo()
{
    myRewardedAd.Offer(shell::RewardedAdRewardType::DailyQuest, owner.Guard([this] { GiveAdReward(); }));
}

void QuestUI::GiveAdReward()
{
    // The video only adds progress. The gems follow when the player claims the completed quest
    // through CompleteDailyQuest.
    context.stats.IncreaseDailyQuestCount(DailyQuest::WatchAds, 1);
}

void QuestUI::CheckDailyQuestTimer()
{
    const engine::DateTime now = context.clock.GetCurrentTime();
    // Compares calendar days, not elapsed time: a reset stored at 23:59 is out of date two minutes
    // later.
    if (!now.IsSameDay(context.stats.GetDailyQuestResetTimer()))
    {
        context.stats.ResetDailyQuestTimer();
        UpdateDailyUI();
    }
    // Midnight after the present day, renewed at each check. At 22:15 it lies 1 hour 45 minutes
    // ahead.
    nextDay = now.Date() + engine::TimeSpan::FromDays(1);
}

void QuestUI::CheckTimerText()
{
    if (questsBackground.IsShown())
        dailyQuestTimerText.SetText("<sprite=0> Daily quests reset in: " + context.clock.GetTimeDiffString(nextDay));
}

bool QuestUI::GetNotificationBool() const
{
    // A completed WatchAds quest does not light the badge by itself; other completed quests do.
    const auto isWorthABadge = [](const Quest& quest)
    { return quest.isCompleted && quest.id != static_cast<int>(DailyQuest::WatchAds); };
    return std::ranges::any_of(context.stats.GetCampaignQuests(), &Quest::isCompleted) ||
           std::ranges::any_of(context.stats.GetDailyQuests(), isWorthABadge);
}

void QuestUI::PlayCampaignQuestCompletedAnim(const Quest& quest)
{
    context.sound.PlayQuestCompletedSound();
    questCompletedText.Post(fmt::format("Quest {} completed", GetTitle(quest)));
    // A second completion during the glow still posts its text but starts no new timer, so the
    // background goes one second after the first.
    if (questCompletedBackground.IsShown())
        return;
    questCompletedBackground.Show();
    owner.After(glowSeconds, [this] { questCompletedBackground.Hide(); });
}
}

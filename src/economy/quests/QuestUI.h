#pragma once

#include "engine/core/Owner.h"
#include "engine/time/DateTime.h"
#include "shell/widgets/UnderlinedTabs.h"
#include "shell/widgets/Window.h"
#include "state/record/Ids.h"

namespace shell
{
struct Context;
class AnalyticsManager;
class MyRewardedAd;
}

namespace state
{
struct Quest;
}

namespace economy
{
/// The quest screen, where campaign and daily quests are claimed, with its HUD button, badge and completion banner. It
/// also starts the dailies anew when the server's date changes. Progress is counted by the hub.
class QuestUI
{
public:
    QuestUI(shell::Context& context, shell::MyRewardedAd& myRewardedAd, shell::AnalyticsManager& analytics);

    void OpenUI();
    void CloseUI();

    /// Each pays only a quest that is completed at that moment.
    void CompleteCampaignQuest(state::CampaignQuest id);
    void CompleteDailyQuest(state::DailyQuest id);

    static int GetQuestReward(int questLevel);
    static int GetDailyQuestReward(state::DailyQuest id);

private:
    struct Row : shell::Picture
    {
        using Picture::Picture;

        void Draw(const state::Quest& quest, int gems);

        shell::Label titleText{*this, "titleText"};
        shell::Label descriptionText{*this, "descriptionText"};
        shell::Bar slider{*this, "slider"};
        shell::Label reward{*this, "reward"};
        shell::Button button{*this, "claim"};
    };

    void InstantiateUI();
    void OpenScreen(int i);
    void UpdateCampaignUI();
    void UpdateDailyUI();
    void WatchDailyQuestVideo();
    void GiveAdReward();
    void CheckDailyQuestTimer();
    void CheckTimerText();
    bool GetNotificationBool() const;
    void ChangeNotificationObject() { notificationObject.Show(GetNotificationBool()); }
    void PlayCampaignQuestCompletedAnim(const state::Quest& quest);

    shell::Context& context;
    shell::MyRewardedAd& myRewardedAd;
    shell::AnalyticsManager& analytics;
    engine::DateTime nextDay;

    shell::Button questsButton;
    shell::Panel notificationObject{questsButton, "questsBadge"};
    shell::Label questCompletedText;
    shell::Panel questCompletedBackground;

    shell::Window questsBackground;
    shell::Button closeButton{questsBackground, "questsClose", [this] { CloseUI(); }};
    shell::UnderlinedTabs tabs;
    shell::Rows<Row> campaignQuests{questsBackground, "campaignQuests"};
    shell::Rows<Row> dailyQuests{questsBackground, "dailyQuests"};
    shell::Label dailyQuestTimerText{questsBackground, "dailyQuestTimerText"};
    engine::Owner owner;
};
}

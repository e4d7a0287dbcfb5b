/*
 * Advances campaign and daily quests, and prepares them for the next round. Both kinds go through
 * Advance, which alone marks a quest as completed by progress and announces it.
 */
#include "state/hub/StatsManager.h"

#include "state/hub/Amounts.h"

namespace state
{
void StatsManager::IncreaseQuestCount(CampaignQuest id, int number)
{
    Quest& quest = stats.campaignQuestsList.at(Index(id));
    // An incremental quest adds the number; another one takes it as its new value, such as a level
    // reached.
    Advance(quest, quest.isIncrement ? engine::SaturatingAdd(quest.currentNumber, number) : number);
}

void StatsManager::IncreaseDailyQuestCount(DailyQuest id, int number)
{
    Quest& quest = stats.dailyQuestsList.at(Index(id));
    if (!quest.isClaimed)
    {
        Advance(quest, engine::SaturatingAdd(quest.currentNumber, number));
    }
}

void StatsManager::Advance(Quest& quest, int newNumber)
{
    // Progress freezes once the target is met.
    if (quest.currentNumber < quest.maxNumber)
    {
        quest.currentNumber = newNumber;
        onQuestChanged.Raise();
    }
    // The flag lets onQuestCompleted go out only once for a target.
    if (!quest.isCompleted && quest.currentNumber >= quest.maxNumber)
    {
        quest.isCompleted = true;
        onQuestCompleted.Raise(quest);
        onQuestChanged.Raise();
    }
}

void StatsManager::CompleteCampaignQuest(CampaignQuest id, int number)
{
    Quest& quest = stats.campaignQuestsList.at(Index(id));
    // Raised first because the new target depends on it: an initial number of 10 at level 2 gives
    // 20.
    Add(quest.questLevel, 1);
    quest.maxNumber = id == CampaignQuest::SlayEnemies
                          ? GetQuestThreeMaxNumber(quest.questLevel, quest.initialMaxNumber)
                          : engine::SaturatingMultiply(quest.initialMaxNumber, quest.questLevel);
    quest.currentNumber = quest.isIncrement ? 0 : number;
    // A quest that tracks a value can be complete again at once, as with 30 against a target of
    // 20.
    quest.isCompleted = !quest.isIncrement && number >= quest.maxNumber;
}

void StatsManager::CompleteDailyQuest(DailyQuest id)
{
    Quest& quest = stats.dailyQuestsList.at(Index(id));
    // Blocks further progress until ResetDailyQuestTimer clears it.
    quest.isClaimed = true;
    quest.isCompleted = false;
}

void StatsManager::ResetDailyQuestTimer()
{
    for (Quest& quest : stats.dailyQuestsList)
    {
        quest.isCompleted = false;
        quest.isClaimed = false;
        quest.currentNumber = 0;
    }
    stats.dailyQuestResetTimer = Now();
}
}

#pragma once

#include "engine/core/Owner.h"
#include "state/hub/StatsManager.h"

namespace economy
{
/// Counts each minute of play towards the two quests that ask for it.
class QuestPlayTime
{
public:
    QuestPlayTime(engine::Loop& loop, state::StatsManager& stats) : owner(loop) { owner.Start(CountMinutes(stats)); }

private:
    static engine::Routine CountMinutes(state::StatsManager& stats)
    {
        while (true)
        {
            co_await engine::Seconds{60};
            stats.IncreaseQuestCount(state::CampaignQuest::PlayMinutes, 1);
            stats.IncreaseDailyQuestCount(state::DailyQuest::PlayMinutes, 1);
        }
    }

    engine::Owner owner;
};
}

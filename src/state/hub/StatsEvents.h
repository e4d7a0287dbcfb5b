#pragma once

#include "engine/core/Event.h"
#include "state/record/Stats.h"

namespace state
{
/// What the hub announces. Each event is raised after the change, before the operation returns.
struct StatsEvents
{
    engine::Event<double> onCoinUpdated; ///< The signed change.
    engine::Event<double> onGemUpdated;  ///< The signed change.
    engine::Event<> onStoneUpdated;
    engine::Event<> onEnhancementUsed;
    engine::Event<> onStatUpdated;

    engine::Event<ItemType> onInventoryUpdated;
    engine::Event<> onItemEquipped;
    engine::Event<bool> onItemMergedorDragged; ///< Whether it was a stone, which it never is.
    engine::Event<ItemType, int> onItemMerged; ///< The slot whose item went up a level.

    engine::Event<> onExpUpdated;
    engine::Event<int, bool> onLevelUpRequest; ///< The levels gained, and whether the offline reward brought them.
    engine::Event<> onLevelUp;
    engine::Event<> onSkillPointsUpdated;
    engine::Event<ActiveSkill, int> onSkillCooldownDecreased; ///< The change in seconds.
    engine::Event<> onQuestChanged;
    engine::Event<Quest> onQuestCompleted;

    engine::Event<> onBuildingUpgradeUpdated;
    engine::Event<> onPetUpdated;
    engine::Event<> onTierUpdated;
    engine::Event<> onPiggyBankUpdated;
    engine::Event<int> onPiggyBankGemAdded;
    engine::Event<> onBatCollected;
    engine::Event<> onBatRuneChanged;
    engine::Event<> onBatExpReachedToMax;
    engine::Event<> onAdsRemoved;

    // For the analytics counters. Amounts are never negative.
    engine::Event<double> onCoinsEarned;
    engine::Event<double> onCoinsSpent;
    engine::Event<double> onGemsEarned;
    engine::Event<double> onGemsSpent;
    engine::Event<ItemType> onMergeCounted; ///< Necklaces are not counted.
};
}

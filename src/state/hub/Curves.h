#pragma once

/// How costs and targets grow. Whole numbers stop at the largest `int`.
namespace state
{
/// The experience needed to leave a level.
double GetMaxExp(int level);
double GetExponentialIncreaseForExp(int level);

/// The target of `CampaignQuest::SlayEnemies`, which grows faster than the others.
int GetQuestThreeMaxNumber(int questLevel, int questInitialMaxNumber);

/// In eggs.
int getPetUpgradePrice(int petBasePrice, int petLevel);
}

#pragma once

#include "state/record/Bonuses.h"

namespace state
{
/// One of the hero's skills. Its times are in seconds.
struct Skill
{
    int id = 0; ///< An `ActiveSkill` or a `PassiveSkill`.
    Text skillName;
    float currentCooldown = 0;
    float maxCooldown = 0;
    float currentActiveTime = 0;
    float maxActiveTime = 0;
    int level = 0; ///< 0 until it is learnt.
    int maxLevel = 0;
    int upgradePrice = 0;
    Text description;               ///< Passive skills only. "{0}" stands for the total bonus.
    double bonusIncreaseAmount = 0; ///< Passive skills only, per level.
    SkillType skillType{};
    Bonuses skillBonuses; ///< Active skills only, per level.

    RECORD_MEMBERS(id, skillName, currentCooldown, maxCooldown, currentActiveTime, maxActiveTime, level, maxLevel,
                   upgradePrice, description, bonusIncreaseAmount, skillType, skillBonuses);
};
}

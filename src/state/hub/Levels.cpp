/*
 * Turns experience into levels and skill points, and raises skills and character tiers up to their
 * limits. AddExp changes the record, while SimulateLevelUp runs the same steps on copies to
 * forecast the levels gained. The two loops must stay alike, or the forecast will differ from what
 * AddExp does.
 */
#include "state/hub/StatsManager.h"

#include "state/hub/Amounts.h"

#include <algorithm>

namespace state
{
namespace
{
bool CanLevelUp(int level, double exp)
{
    return level < LEVELLIMIT && exp >= GetMaxExp(level);
}
}

void StatsManager::AddExp(double amount, bool sentFromWelcomeBack)
{
    // The experience bonus is applied here, so callers pass the amount without it. At LEVELLIMIT
    // the experience is dropped and no event is raised.
    if (stats.level >= LEVELLIMIT || !Add(stats.currentExp, GetExpBonus() * amount, "currentExp"))
    {
        return;
    }
    const int startingLevel = stats.level;
    // One amount can bring several levels: 300 experience at level 1 pays 80, then about 190 at
    // level 2, and leaves about 30 at level 3.
    while (CanLevelUp(stats.level, stats.currentExp))
    {
        SetSkillPoints(1);
        // Must come before the level goes up, since the cost is that of the level being left.
        stats.currentExp -= GetMaxExp(stats.level);
        ++stats.level;
        IncreaseQuestCount(CampaignQuest::ReachLevel, stats.level);
    }
    if (stats.level != startingLevel)
    {
        // Raised once after the loop with the total gained, not once for each level.
        onLevelUpRequest.Raise(stats.level - startingLevel, sentFromWelcomeBack);
        onLevelUp.Raise();
    }
    onExpUpdated.Raise();
}

int StatsManager::SimulateLevelUp(double amount) const
{
    double exp = stats.currentExp;
    if (stats.level >= LEVELLIMIT || !Add(exp, GetExpBonus() * amount, "currentExp"))
    {
        return 0;
    }
    int level = stats.level;
    while (CanLevelUp(level, exp))
    {
        exp -= GetMaxExp(level);
        ++level;
    }
    engine::LogInfo("simulation current - level: {}-{}", level, stats.level);
    return level - stats.level;
}

void StatsManager::SetSkillPoints(int amount)
{
    Add(stats.skillPoints, amount);
    onSkillPointsUpdated.Raise();
}

void StatsManager::ResetSkillPoints()
{
    stats.skillPoints = 0;
    onSkillPointsUpdated.Raise();
}

const std::vector<Skill>& StatsManager::GetSkills(SkillType type) const
{
    static const std::vector<Skill> none;
    switch (type)
    {
    case SkillType::active: return stats.activeSkillsList;
    case SkillType::passive: return stats.passiveSkillsList;
    }
    return none;
}

// The argument only tells which skill is meant; the level and its maximum come from the record's
// own entry. No skill points are spent here.
void StatsManager::UpgradeSkill(const Skill& skill)
{
    const auto index = static_cast<std::size_t>(skill.id);
    if (skill.skillType == SkillType::active)
    {
        Skill& entry = stats.activeSkillsList.at(index);
        RaiseLevel(entry.level, entry.maxLevel);
    }
    else if (skill.skillType == SkillType::passive)
    {
        Skill& entry = stats.passiveSkillsList.at(index);
        if (RaiseLevel(entry.level, entry.maxLevel))
        {
            onStatUpdated.Raise();
        }
    }
}

void StatsManager::OnSkillUsedInvoke()
{
    onStatUpdated.Raise();
}

void StatsManager::DecreaseSkillCooldownOnEnemySlain()
{
    const Soul* soul = GetSoul(SoulId::SkillsFortune);
    const float chance = soul != nullptr ? static_cast<float>(soul->initialBonus2) : 0;
    // With a chance of 0.2, only a value of 0.8 or more goes on. Without the soul the value would
    // have to reach 1.
    if (random.Value() < 1 - chance)
    {
        return;
    }
    for (const ActiveSkill id : allActiveSkills)
    {
        float& cooldown = GetSkill(id).currentCooldown;
        if (cooldown > 0)
        {
            onSkillCooldownDecreased.Raise(id, -1);
        }
        // Stops at zero: a cooldown of 0.4 ends at 0, not at -0.6.
        cooldown = std::max(cooldown - 1, 0.0f);
    }
}

void StatsManager::IncreaseCharacterTierLevel()
{
    if (RaiseLevel(stats.characterTierLevel, maxCharacterTier))
    {
        onTierUpdated.Raise();
    }
}
}

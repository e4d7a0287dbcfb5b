/*
 * Builds the markup from a skill's level and numbers. DescribeSkill has to branch on skillType
 * first, because the same id field is read as an ActiveSkill on one side and as a PassiveSkill on
 * the other.
 */
#include "world/skills/SkillTexts.h"

#include "engine/text/FormatNumber.h"
#include "engine/text/Markup.h"
#include "state/record/Skill.h"

#include <fmt/core.h>

namespace world
{
namespace
{
using engine::FormatFixed;

std::string DescribeActive(const state::Skill& skill)
{
    const auto id = static_cast<state::ActiveSkill>(skill.id);
    std::string text;
    for (const auto& [key, value] : skill.skillBonuses)
    {
        // A value of 0.2 at level 3 gives 60. At level 0 the factor is raised to 1, which gives
        // 20.
        const std::string percent = FormatFixed(value * std::max(skill.level, 1) * 100);
        // Assigned, not appended: with several bonuses the last one would stand, and the key is
        // not shown.
        if (id == state::ActiveSkill::PhantomStrike)
            text = fmt::format(
                "Deals <color=green>%{}</color> of your current damage(This skill can deal critical damage)", percent);
        else
            text += fmt::format("{}<color=green>%{}{} {}</color>", text.empty() ? "" : ", ",
                                id == state::ActiveSkill::DebuffThem ? '-' : '+', percent, key);
    }
    return text;
}

std::string DescribePassive(const state::Skill& skill)
{
    // An increase of 0.02 at level 5 gives 0.1, shown as 10 percent. Health is a flat amount, so
    // 20 at level 5 is shown as +100.
    const double total = skill.bonusIncreaseAmount * skill.level;
    const bool isFlat = static_cast<state::PassiveSkill>(skill.id) == state::PassiveSkill::Health;
    const std::string amount = isFlat ? "+" + FormatFixed(total) : "%" + FormatFixed(total * 100);
    return engine::FillPattern(skill.description, "<color=green>" + amount + "</color>");
}
}

std::string DescribeSkill(const state::Skill& skill)
{
    return skill.skillType == state::SkillType::active ? DescribeActive(skill) : DescribePassive(skill);
}

std::string DescribeCooldown(const state::Skill& skill)
{
    if (skill.skillType == state::SkillType::passive)
        return "<sprite=0> Permanent";
    // The full cooldown, without the share that SkillsOnScreen takes off.
    return fmt::format("<sprite=0>{} seconds", FormatFixed(skill.maxCooldown));
}
}

#pragma once

#include <string>

namespace state
{
struct Skill;
}

/// What the skills screen says about a skill, as markup.
namespace world
{
/// An active skill that is not learnt yet shows what its first level would do; a passive one shows 0.
std::string DescribeSkill(const state::Skill& skill);
std::string DescribeCooldown(const state::Skill& skill);
}

/*
 * Computes how experience, quest targets and pet prices grow, reading the exponent or factor from
 * a step table where growth changes with the level.
 */
#include "state/hub/Curves.h"

#include "engine/core/Math.h"

#include <array>
#include <cmath>
#include <span>

namespace state
{
namespace
{
/// A value that holds for the levels from the step before it up to and including `lastLevel`.
struct Step
{
    int lastLevel;
    double value;
};

// Returns the first step that reaches the level, so the steps must be in ascending order of
// `lastLevel`.
double ValueAt(int level, std::span<const Step> steps, double beyond)
{
    for (const Step& step : steps)
    {
        if (level <= step.lastLevel)
        {
            return step.value;
        }
    }
    return beyond;
}
}

double GetMaxExp(int level)
{
    return 80 * std::pow(level, GetExponentialIncreaseForExp(level));
}

double GetExponentialIncreaseForExp(int level)
{
    static constexpr std::array<Step, 8> exponents{
        {{29, 1.25}, {49, 1.75}, {99, 1.9}, {149, 2.55}, {199, 3}, {249, 4}, {300, 5}, {400, 6}}};
    return ValueAt(level, exponents, 1);
}

int GetQuestThreeMaxNumber(int questLevel, int questInitialMaxNumber)
{
    static constexpr std::array<Step, 5> factors{{{4, 1}, {9, 2}, {14, 5}, {19, 8}, {24, 10}}};
    // With an initial number of 10, level 4 gives 1 * 4 * 10 = 40 and level 5 gives 2 * 5 * 10 =
    // 100.
    return engine::SaturatingInt(ValueAt(questLevel, factors, 20) * questLevel * questInitialMaxNumber);
}

int getPetUpgradePrice(int petBasePrice, int petLevel)
{
    const auto growth = static_cast<float>(std::pow(1.5, petLevel));
    // The growth becomes a whole number before it multiplies the base price.
    return engine::SaturatingMultiply(petBasePrice, engine::SaturatingInt(static_cast<double>(growth)));
}
}

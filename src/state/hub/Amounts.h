#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <cmath>
#include <concepts>
#include <string_view>

/// How the hub changes the record's numbers. JSON has no infinity and no NaN, so a single one would make the whole
/// save unreadable.
namespace state
{
/// False, with an error line, when the amount is not finite.
template <std::floating_point Number>
bool IsAcceptable(Number amount, std::string_view what)
{
    if (std::isfinite(amount))
    {
        return true;
    }
    engine::LogError("Refused an amount that is not finite for {}", what);
    return false;
}

/// Leaves the total alone and returns false when the sum would not be finite.
template <std::floating_point Number>
bool Add(Number& total, Number amount, std::string_view what)
{
    if (!IsAcceptable(total + amount, what))
    {
        return false;
    }
    total += amount;
    return true;
}

inline void Add(int& counter, int amount)
{
    counter = engine::SaturatingAdd(counter, amount);
}

/// Leaves a level at its maximum alone and returns false: the next start would refuse a record with one beyond it.
inline bool RaiseLevel(int& level, int maxLevel)
{
    if (level >= maxLevel)
    {
        return false;
    }
    ++level;
    return true;
}
}

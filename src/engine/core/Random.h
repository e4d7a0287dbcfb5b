#pragma once

#include <cstdint>

namespace engine
{
/// The game's one source of chance (SplitMix64). The same seed gives the same draws on every platform.
class Random
{
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// Uniform in [0, 1], both ends included.
    float Value()
    {
        constexpr std::uint64_t largest = (1U << 24U) - 1;
        return static_cast<float>(Next() >> 40U) / static_cast<float>(largest);
    }

    /// Uniform in [lowest, highest].
    float Range(float lowest, float highest) { return lowest + (highest - lowest) * Value(); }

    /// Uniform among the whole numbers from `first` up to but not including `end`; `first` if there are none.
    int Range(int first, int end)
    {
        if (end <= first)
            return first;
        const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
        return static_cast<int>(first + static_cast<std::int64_t>(Next() % count));
    }

    /// One draw that succeeds with the given probability.
    bool Chance(float probability) { return Value() > 1 - probability; }

    std::uint64_t Next()
    {
        std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31U);
    }

private:
    std::uint64_t state;
};
}

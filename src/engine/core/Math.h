#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine
{
struct Vec2
{
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Vec2, Vec2) = default;
};

/// The position that an enumerator names in a table.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr std::size_t Index(Enum value)
{
    return static_cast<std::size_t>(value);
}

/// The whole part of `value`, held within the range of an int. Not-a-number gives 0.
inline int SaturatingInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int SaturatingAdd(int a, int b)
{
    return SaturatingInt(static_cast<double>(a) + b);
}

inline int SaturatingMultiply(int a, int b)
{
    return SaturatingInt(static_cast<double>(a) * b);
}

/// One step of a critically damped spring towards `target`, which it reaches in about `smoothTime` without overshoot.
/// `velocity` is carried from step to step.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds)
{
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * seconds);
    const float offset = current - target;
    const float change = (velocity + omega * offset) * seconds;
    const float next = (offset + change) * decay;
    if (offset * next < 0)
    {
        velocity = 0;
        return target;
    }
    velocity = (velocity - omega * change) * decay;
    return target + next;
}

inline Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float seconds)
{
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, seconds),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, seconds)};
}
}

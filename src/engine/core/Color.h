/*
 * Holds a colour as one number, with red in the highest of three bytes and blue in the lowest,
 * white by default.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine
{
struct Color
{
    /// Reads "#RRGGBB".
    static std::optional<Color> Parse(std::string_view text);

    /// From components between 0 and 1.
    static constexpr Color FromFractions(float red, float green, float blue)
    {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
        constexpr auto byte = [](float fraction) { return static_cast<std::uint32_t>(fraction * 255 + 0.5f); };
        // Adding a half before the cut rounds to the nearest: 0.5 becomes 128. A fraction well
        // above 1 would spill into the neighbouring component.
        return {byte(red) << 16U | byte(green) << 8U | byte(blue)};
    }

    friend bool operator==(Color, Color) = default;

    std::uint32_t rgb = 0xFFFFFF;
};
}

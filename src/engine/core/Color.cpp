/*
 * Reads colour text strictly, giving no value for anything but a hash and six hexadecimal digits.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace engine
{
std::optional<Color> Color::Parse(std::string_view text)
{
    Color color;
    const char* const end = text.data() + text.size();
    // Parsing must reach the end: "#12G456" stops at the G and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, color.rgb, 16).ptr != end)
        return std::nullopt;
    return color;
}
}

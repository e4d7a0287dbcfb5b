#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The markup of the game's texts: `<color=green>…</color>` (a name or #RRGGBB), `<sprite=0>` for an icon of the
/// label's own sheet, and `<sprite="crit" index=0>` for an icon by name. A tag that is unknown or malformed is dropped.
namespace engine
{
/// A stretch of text in one colour, or one icon.
struct TextRun
{
    std::string text;
    std::optional<Color> color;
    std::optional<int> sprite;
    /// Set if the icon is not one of the label's own sheet.
    std::string spriteName;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> ParseMarkup(std::string_view markup);

/// The words alone, as a player reads them.
std::string StripMarkup(std::string_view markup);

/// Markup that shows `text` as typed. Whatever comes from another player or from the server goes through this.
std::string PlainText(std::string_view text);

/// Puts `value` in the place of each "{0}". For patterns that come from a save, which no formatter may be handed.
std::string FillPattern(std::string pattern, std::string_view value);
}

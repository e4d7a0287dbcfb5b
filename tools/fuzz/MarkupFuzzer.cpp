/*
 * Parses the bytes as markup and checks each run, then passes the same bytes through PlainText and
 * checks that parsing gives them back unchanged. The result depends on the runs of the first parse
 * alone.
 */
#include "engine/text/Markup.h"
#include "fuzz/Targets.h"

#include <algorithm>

namespace fuzz
{
using engine::TextRun;

bool ExerciseMarkup(std::string_view bytes)
{
    const std::vector<TextRun> runs = engine::ParseMarkup(bytes);
    for (const TextRun& run : runs)
    {
        Require(run.sprite.has_value() == run.text.empty(), "A run is either a text or an icon.");
        Require(run.sprite.value_or(0) >= 0, "An icon's number is not negative.");
        Require(run.spriteName.find_first_of("./") == std::string::npos, "An icon's name is no path.");
    }
    Require(engine::StripMarkup(bytes).size() <= bytes.size(), "Tags add no text.");

    const std::string plain = engine::PlainText(bytes);
    const std::vector<TextRun> expected{{.text = "[" + std::string(bytes) + "]"}};
    // The brackets leave text to expect even for no bytes at all, where the one run is "[]".
    Require(engine::ParseMarkup("[" + plain + "]") == expected, "A plain text is shown as it was typed.");
    Require(engine::ParseMarkup(plain + "<sprite=1>").back().sprite == 1, "A plain text spares the tag after it.");

    return std::ranges::any_of(runs, [](const TextRun& run) { return run.color || run.sprite; });
}
}

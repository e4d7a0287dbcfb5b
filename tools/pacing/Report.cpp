/*
 * Turns finished journals into strings: Tabulate writes text tables for one run, and Plot draws an
 * SVG that lays several runs over one another. Nothing here changes a journal or writes a file. X,
 * MilestoneY and MapY turn a time, a milestone's row and a map's number into coordinates. Axes and
 * Curve both go through them, so a run's dots line up with the bands and grid lines. Plot puts the
 * axes first because SVG paints in document order, and the curves have to lie on top.
 */
#include "pacing/Report.h"

#include "engine/text/FormatNumber.h"
#include "pacing/Targets.h"
#include "world/dungeons/DungeonRewards.h"

#include <fmt/core.h>

#include <cmath>

namespace pacing
{
namespace
{
using engine::GetNumberFormat;

// The plot's two panels share one logarithmic axis of time.
constexpr double left = 160;
constexpr double right = 880;
// Times below this are drawn at the left edge, as a logarithmic axis has no place for zero.
constexpr double firstSecond = 5;
constexpr double lastSecond = 250 * hour;
constexpr double milestonesTop = 30;
constexpr double milestoneHeight = 24;
constexpr double bottom = 560;
constexpr double mapHeight = 13;
constexpr std::array colors{"#1f6fd0", "#e0761a", "#a03cb8"};

// Equal ratios of time take equal widths: 5 s lands at 160, 1 h at about 551 and 250 h at 880. The
// lower bound of 1 keeps the logarithm finite for milestones whose earliest time is 0.
double X(double seconds)
{
    return std::lerp(left, right, std::log(std::max(seconds / firstSecond, 1.0)) / std::log(lastSecond / firstSecond));
}

// Gives the middle of the row: 42 for row 0, 66 for row 1.
double MilestoneY(std::size_t row)
{
    return milestonesTop + milestoneHeight * (static_cast<double>(row) + 0.5);
}

// SVG's y grows downwards, so later maps get smaller values: map 1 is at 547, map 4 at 508.
double MapY(int map)
{
    return bottom - mapHeight * map;
}

// The 4 units added to y lower the baseline, so that the text looks centred on y. The text goes in
// unescaped and must not contain markup characters.
std::string Text(double x, double y, std::string_view anchor, std::string_view text, std::string_view color = "#333")
{
    return fmt::format("  <text x=\"{:.0f}\" y=\"{:.0f}\" text-anchor=\"{}\" fill=\"{}\">{}</text>\n", x, y + 4, anchor,
                       color, text);
}

std::string Line(double x1, double y1, double x2, double y2, std::string_view color = "#e2e2e2", double width = 1)
{
    return fmt::format("  <path d=\"M{:.0f} {:.0f}L{:.0f} {:.0f}\" stroke=\"{}\" stroke-width=\"{}\"/>\n", x1, y1, x2,
                       y2, color, width);
}

std::string Dot(double x, double y, std::string_view color)
{
    return fmt::format("  <circle cx=\"{:.0f}\" cy=\"{:.0f}\" r=\"3\" fill=\"{}\"/>\n", x, y, color);
}

std::string Axes()
{
    std::string svg;
    for (const double tick : {10.0, minute, 10 * minute, hour, 3 * hour, 10 * hour, 30 * hour, 100 * hour})
        svg += Line(X(tick), milestonesTop, X(tick), bottom) + Text(X(tick), bottom + 16, "middle", FormatTime(tick));
    for (int map = 4; map <= mapCount; map += 4)
        svg += Line(left, MapY(map), right, MapY(map)) + Text(left - 10, MapY(map), "end", fmt::format("boss {}", map));
    for (std::size_t row = 0; row < milestones.size(); ++row)
    {
        const Milestone& milestone = milestones.at(row);
        const double y = MilestoneY(row);
        // The band is one thick stroke centred on the row: 20 units wide in a row of 24, which
        // leaves a gap of 4 between neighbours.
        svg += Line(X(milestone.earliest), y, X(milestone.latest), y, "#c9ebc4", milestoneHeight - 4) +
               Text(left - 10, y, "end", milestone.name);
    }
    return svg + Text(left, 14, "start", "Play time; the green bands are the targets");
}

// The place of a journal picks its colour, its spot in the legend and the shift of its milestone
// dots.
std::string Curve(const Journal& journal, std::size_t place)
{
    const char* color = colors.at(place % colors.size());
    const auto offset = static_cast<double>(place);
    std::string svg = Text(right - 140 + 70 * offset, 14, "end", fmt::format("seed {}", journal.seed), color);
    for (std::size_t row = 0; row < milestones.size(); ++row)
        if (const Moment reached = milestones.at(row).reached(journal))
            svg += Dot(X(*reached), MilestoneY(row) + 6 * (offset - 1), color);

    Moment before;
    for (int map = 1; map <= mapCount; ++map)
    {
        const Moment cleared = journal.maps.at(map - 1).cleared;
        // A segment needs two neighbouring maps that are both cleared. Map 1 has nothing before it
        // and gets a dot alone.
        if (cleared && before)
            svg += Line(X(*before), MapY(map - 1), X(*cleared), MapY(map), color, 1.5);
        if (cleared)
            svg += Dot(X(*cleared), MapY(map), color);
        before = cleared;
    }
    return svg;
}
}

std::string Tabulate(const Journal& journal)
{
    std::string text =
        fmt::format("== Seed {}: {} played, {} deaths\n", journal.seed, FormatTime(journal.played), journal.deaths);
    for (const Milestone& milestone : milestones)
        text += fmt::format("{:<20}{:>10}   ({} to {})\n", milestone.name, FormatTime(milestone.reached(journal)),
                            FormatTime(milestone.earliest), FormatTime(milestone.latest));
    // The index is the tier itself. Tier 2 is already listed among the milestones, so the rows
    // start at 3.
    for (std::size_t tier = 3; tier < journal.tiers.size(); ++tier)
        text += fmt::format("character tier {:<5}{:>10}\n", tier, FormatTime(journal.tiers.at(tier)));
    for (std::size_t i = 0; i < journal.dungeons.size(); ++i)
        if (const DungeonEntry& entry = journal.dungeons.at(i); entry.firstWon)
            text += fmt::format("{:<20}{:>10}   (worth {} of hunting)\n", world::dungeonTables.at(i).name,
                                FormatTime(entry.firstWon), FormatTime(PrizeSeconds(i, entry.income)));

    // The heading and the rows share this format, which keeps the columns aligned. A new column
    // needs a change here, in the heading and in the row below.
    constexpr std::string_view row = "{:>3}{:>10}{:>10}{:>6}{:>6}{:>9}{:>9}{:>9}{:>9}{:>9}{:>9}{:>10}\n";
    text += fmt::format(row, "map", "cleared", "took", "level", "bonus", "blow", "armor", "health", "pen", "coins/s",
                        "exp/s", "fight");
    double lastBoss = 0;
    for (int map = 1; map <= mapCount; ++map)
    {
        const MapEntry& entry = journal.maps.at(map - 1);
        // Maps are cleared in order, so the table ends at the first one without a time. This also
        // guards the dereferences below.
        if (!entry.cleared)
            break;
        text += fmt::format(row, map, FormatTime(entry.cleared), FormatTime(*entry.cleared - lastBoss), entry.level,
                            entry.mapBonus, GetNumberFormat(entry.hero.blow), GetNumberFormat(entry.hero.armor),
                            GetNumberFormat(entry.hero.health), GetNumberFormat(entry.hero.armorPen),
                            GetNumberFormat(entry.income.coins), GetNumberFormat(entry.income.exp),
                            FormatTime(entry.fightSeconds));
        // The next row's "took" runs from boss to boss: bosses slain at 20 min and 50 min give 30
        // min for the second.
        lastBoss = *entry.cleared;
    }
    return text;
}

std::string Plot(std::span<const Journal> journals)
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 900 595\" font-family=\"sans-serif\" "
                      "font-size=\"13\">\n  <title>The curve</title>\n"
                      "  <rect width=\"900\" height=\"595\" fill=\"#fff\"/>\n" +
                      Axes();
    for (std::size_t place = 0; place < journals.size(); ++place)
        svg += Curve(journals[place], place);
    return svg + "</svg>\n";
}
}

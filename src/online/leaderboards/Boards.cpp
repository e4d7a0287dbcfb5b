/*
 * Holds the fixed table of leaderboards and the rules for their resets and prizes. A board's
 * position in the table is its number everywhere else: the tabs are built in this order, and
 * ScreenNumber turns a type into that position. Boards with prizes point to a Contest, whose
 * function works out the next reset from the current time.
 */
#include "online/leaderboards/Boards.h"

#include "engine/text/FormatNumber.h"
#include "shell/widgets/Texts.h"

#include <algorithm>

namespace online
{
namespace
{
using engine::DateTime;
using engine::GetNumberFormat;
using engine::TimeSpan;
using net::LeaderboardType;
using enum shell::RewardTypes;

DateTime NextMidnight(DateTime now)
{
    return now.Date() + TimeSpan::FromDays(1);
}

// Counts from tomorrow, so a Saturday leads to the following one and not to itself. On a Friday
// the difference is 0 and the result is the coming midnight. This relies on Saturday having the
// highest value in Weekday.
DateTime NextSaturday(DateTime now)
{
    const DateTime tomorrow = NextMidnight(now);
    return tomorrow +
           TimeSpan::FromDays(static_cast<int>(engine::Weekday::Saturday) - static_cast<int>(tomorrow.DayOfWeek()));
}

std::string WholeNumber(double score)
{
    return engine::FormatFixed(score);
}

// Rank 1 is at index 0. Ranks past the end of an array win no skin, so the weekly skins stop at
// rank 3.
constexpr std::array weeklySkins{skin2, skin1, skin1};
constexpr std::array dailySkins{skin1};
constexpr std::array arenaSkins{skin4, skin2, skin2, skin1, skin1, skin1, skin1, skin1, skin1, skin1};

constexpr Contest weekly{
    NextSaturday, {10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 3000, 3000, 3000}, weeklySkins};
constexpr Contest daily{NextMidnight, {4000, 3000, 2000, 1500, 1200, 1000, 1000, 1000, 1000, 1000, 1000}, dailySkins};
// The eleventh amount covers ranks 11 to 25, here 30000 gems each, while the skins end at rank 10.
constexpr Contest season{
    NextMonth, {60000, 55000, 50000, 48000, 46000, 44000, 42000, 40000, 38000, 36000, 30000}, arenaSkins};

constexpr std::array<Board, boardCount> boards{{
    {LeaderboardType::level, "Level", "icons/board-level", "Level", WholeNumber, ScoreSource::Immediate},
    {LeaderboardType::maxdamage, "Damage", "icons/board-maxdamage", "Max Damage", GetNumberFormat, ScoreSource::Tally},
    {LeaderboardType::enemy, "Enemies", "icons/board-enemy", "Enemies Slayed", GetNumberFormat, ScoreSource::Tally},
    {LeaderboardType::boss, "Bosses", "icons/board-boss", "Bosses Slayed", GetNumberFormat, ScoreSource::Tally},
    {LeaderboardType::soloboss, "Solo Boss", "icons/board-soloboss", "Total Damage", GetNumberFormat,
     ScoreSource::Immediate, &weekly},
    {LeaderboardType::daily, "Daily", "icons/board-daily", "Score", GetNumberFormat, ScoreSource::DailyPoints, &daily},
    {LeaderboardType::arena, "Arena", "icons/board-arena", "Trophies", shell::CountText, ScoreSource::Immediate,
     &season},
}};
}

const std::array<Board, boardCount>& Boards()
{
    return boards;
}

int ScreenNumber(LeaderboardType type)
{
    // A type that is not in the table gives boardCount, which the callers' at() rejects.
    return static_cast<int>(std::ranges::find(boards, type, &Board::type) - boards.begin());
}

std::string RankIcon(int rank)
{
    constexpr int medals = 3;
    return rank >= 1 && rank <= medals ? "icons/rank-" + std::to_string(rank) : "";
}

// Counts in days, which keeps the clock's zone.
DateTime NextMonth(DateTime now)
{
    // On 10 March the difference to 1 April is 22 days, which are added to today's midnight.
    return now.Date() + (DateTime::FromDate(now.Year(), now.Month() + 1, 1) -
                         DateTime::FromDate(now.Year(), now.Month(), now.Day()));
}
}

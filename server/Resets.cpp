/*
 * Pays the top ranks of three boards and clears them once their stored due time has come.
 * RunDueResets compares each board's row in the resets table with the current time, lets
 * PayAndClear do the work, and then stores the next due time. Season reads the same table to count
 * the months since the arena's row was first made.
 */
#include "server/Resets.h"

#include "server/Boards.h"
#include "server/Gifts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

namespace server
{
namespace
{

using namespace std::chrono;

/// Reward numbers of the game.
enum RewardType
{
    Gem = 0,
    Skin1 = 1,
    Skin2 = 2,
    ArenaSkin = 18
};

year_month MonthOf(Time time)
{
    const year_month_day date{floor<days>(time)};
    return date.year() / date.month();
}

sys_days Tomorrow(sys_days today)
{
    return today + days{1};
}

// Starts from tomorrow so that a Saturday never yields itself. Weekday differences run from 0 to 6
// days: on a Friday the sum adds 0 to tomorrow, on a Saturday it adds 6 to Sunday, a full week
// ahead.
sys_days NextSaturday(sys_days today)
{
    return Tomorrow(today) + (Saturday - weekday{Tomorrow(today)});
}

// Adding a month carries into the year, so 2030-12-31 gives 2031-01-01.
sys_days NextMonth(sys_days today)
{
    return (MonthOf(today) + months{1}) / 1;
}

/// A board that starts over, and the prizes that the game's rewards window promises for it.
struct Contest
{
    const char* board;
    const char* title;
    sys_days (*nextReset)(sys_days today);
    /// By rank; the last entry also serves the ranks below it.
    std::array<int, 11> gems;
    /// By rank, as far as skins are won.
    std::vector<RewardType> skins;
};

const std::array<Contest, 3> contests{{
    {boards::daily.name,
     "Daily Leaderboard",
     Tomorrow,
     {4000, 3000, 2000, 1500, 1200, 1000, 1000, 1000, 1000, 1000, 1000},
     {Skin1}},
    {boards::soloBoss.name,
     "Solo Boss Leaderboard",
     NextSaturday,
     {10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 3000, 3000, 3000},
     {Skin2, Skin1, Skin1}},
    {boards::trophies.name,
     "Arena Season",
     NextMonth,
     {60000, 55000, 50000, 48000, 46000, 44000, 42000, 40000, 38000, 36000, 30000},
     {ArenaSkin, Skin2, Skin2, Skin1, Skin1, Skin1, Skin1, Skin1, Skin1, Skin1}},
}};

void PayAndClear(Database& db, const Contest& contest)
{
    auto winners = db.Query("SELECT uid FROM ranking WHERE board = ? AND rank <= ? ORDER BY rank", contest.board,
                            boards::topRanks);
    // The place is the row's position in rank order, counted from 0. Gems stop at the last entry,
    // so place 12 would read index 10, while a place beyond the skins list gets no skin.
    for (std::size_t place = 0; winners.executeStep(); ++place)
    {
        const std::string uid = winners.getColumn("uid");
        const std::string description = fmt::format("You finished at rank #{}. Well done!", place + 1);
        gifts::Send(db, uid, contest.title, description, {Gem, contest.gems[std::min(place, contest.gems.size() - 1)]});
        if (place < contest.skins.size())
            gifts::Send(db, uid, contest.title, description, {contest.skins[place], 1});
    }
    // The scores go only after the winners were read and paid.
    db.Run("DELETE FROM scores WHERE board = ?", contest.board);
    if (std::string_view(contest.board) == boards::trophies.name)
        db.Run("UPDATE fighters SET wins = 0, losses = 0");
}

} // namespace

void RunDueResets(Database& db, Time now)
{
    const std::string nowText = FormatTime(now);
    for (const Contest& contest : contests)
    {
        // A board without a row is not paid: the first run only stores its due time. Times are
        // compared as text, so their format must sort in time order.
        if (db.Query("SELECT 1 FROM resets WHERE board = ? AND due <= ?", contest.board, nowText).executeStep())
            PayAndClear(db, contest);
        // The next reset is counted from now and not from the old due time, so several missed days
        // are paid once. On conflict only due changes, which keeps the opening time of the first
        // insert, and an unchanged due writes nothing.
        db.Run("INSERT INTO resets VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET due = ?2 WHERE due != ?2",
               contest.board, FormatTime(contest.nextReset(floor<days>(now))), nowText);
    }
}

int Season(Database& db, Time now)
{
    auto arena = db.Query("SELECT opened FROM resets WHERE board = ?", boards::trophies.name);
    // Without a row or a readable time the arena counts as opened now, which gives season 1. An
    // arena opened on 2030-01-31 is in season 2 a day later, and the lower bound of 0 keeps a
    // clock set back from going below 1.
    const Time opened = arena.executeStep() ? ParseTime(arena.getColumn(0)).value_or(now) : now;
    return 1 + std::max(0, static_cast<int>((MonthOf(now) - MonthOf(opened)).count()));
}

} // namespace server

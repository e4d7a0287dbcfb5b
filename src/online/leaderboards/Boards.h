#pragma once

#include "engine/time/DateTime.h"
#include "net/API.h"
#include "shell/rewards/RewardTypes.h"

#include <array>
#include <span>

/// What sets the seven leaderboards apart.
namespace online
{
/// When the arena's next season begins.
engine::DateTime NextMonth(engine::DateTime now);

/// How many players a board lists, and how many ranks win a prize.
inline constexpr int rankedPlayers = 25;

/// A board that starts over on a schedule and then pays its best players. The server pays, through the inbox.
struct Contest
{
    engine::DateTime (*nextReset)(engine::DateTime now);
    /// By rank. The last entry also serves the ranks below it.
    std::array<int, 11> gems;
    /// By rank, as far as skins are won.
    std::span<const shell::RewardTypes> skins;
};

/// How the server comes by a board's score, which the window explains beside it.
enum class ScoreSource
{
    /// Sent as soon as it is made.
    Immediate,
    /// A tally that is sent about once a minute. Its board is withheld from a player who is not on it yet.
    Tally,
    DailyPoints
};

struct Board
{
    net::LeaderboardType type;
    const char* tab;
    const char* icon;
    /// Stands above the scores.
    const char* header;
    std::string (*scoreText)(double score);
    ScoreSource source;
    /// Null for a board that is never reset.
    const Contest* contest = nullptr;
};

inline constexpr std::size_t boardCount = 7;

/// In the order of their tabs.
const std::array<Board, boardCount>& Boards();

/// The board's place in `Boards`.
int ScreenNumber(net::LeaderboardType type);

/// The medal of the first three ranks; empty for any other.
std::string RankIcon(int rank);
}

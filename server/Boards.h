#pragma once

#include "server/Call.h"

/// The leaderboards. Only players who have a name and are not banned are ranked; of equal scores the older one leads.
namespace server::boards
{

enum class Keeps
{
    Best,
    Sum
};

struct Board
{
    const char* name;
    Keeps keeps;
    /// The key of the score in an upload, and whether it must be whole.
    const char* key = "score";
    bool isWhole = true;
};

constexpr Board level{"level", Keeps::Best, "level", false};
constexpr Board soloBoss{"soloboss", Keeps::Sum, "damage", false};
constexpr Board daily{"daily", Keeps::Sum};
constexpr Board enemy{"enemy", Keeps::Best};
constexpr Board boss{"boss", Keeps::Best};
constexpr Board maxDamage{"maxdamage", Keeps::Best, "score", false};
/// Trophies; only the arena's fights write to it.
constexpr Board trophies{"arena", Keeps::Sum};

/// How many rows a board shows, and how many ranks a reset pays.
constexpr int topRanks = 25;

Json Get(const Call& call, const Board& board);
Json Set(const Call& call, const Board& board);

/// A score of zero puts nobody on a board.
void Submit(const Call& call, const Board& board, const std::string& uid, double score);

} // namespace server::boards

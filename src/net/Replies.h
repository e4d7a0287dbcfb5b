#pragma once

#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the game server answers. The members are named as the server names its keys.
namespace net
{
/// Reads one of the records below. Absent when the text is no such record or lacks what the record is for.
template <class Record>
std::optional<Record> ReadReply(std::string_view text);

/// A list in a reply. An entry that cannot be read or that the game must not use is left out with a warning, so that
/// it spoils only itself and not the whole reply.
template <class Entry>
struct Entries : std::vector<Entry>
{
};
}

namespace engine
{
/// Writes the plain list, and reads null as the empty one.
template <class Entry>
struct JsonCodec<net::Entries<Entry>>
{
    static void Write(JsonWriter& writer, const net::Entries<Entry>& list)
    {
        JsonCodec<std::vector<Entry>>::Write(writer, list);
    }

    /// Defined for the entries of the records below only, beside the rules that they must keep to.
    static void Read(JsonValue json, net::Entries<Entry>& list);
};
}

namespace net
{
struct LoginData
{
    std::string uid;
    /// Empty until the player has chosen one.
    std::string username;
    /// The server's copy of the game state. It stays text here, so that a damaged copy does not spoil the reply.
    engine::RawJson jsonData;
    engine::DateTime currentTime;
    RECORD_MEMBERS(uid, username, jsonData, currentTime);
};

struct LoggedInUserData
{
    LoginData data;
    RECORD_MEMBERS(data);
};

struct BannedData
{
    std::string reason;
    RECORD_MEMBERS(reason);
};

struct VersionData
{
    int version_game = 0;
    RECORD_MEMBERS(version_game);
};

struct VersionRoot
{
    std::optional<VersionData> data;
    RECORD_MEMBERS(data);
};

struct TimeData
{
    engine::DateTime currentTime;
    RECORD_MEMBERS(currentTime);
};

/// Why the server refused.
struct ResponseData
{
    std::string message;
    RECORD_MEMBERS(message);
};

struct CouponReward
{
    int type = 0;
    int amount = 0;
    RECORD_MEMBERS(type, amount);
};

struct CouponResponse
{
    std::string message;
    /// Absent in a refusal.
    std::optional<Entries<CouponReward>> reward;
    RECORD_MEMBERS(message, reward);
};

struct MyReward
{
    std::string reward_uid;
    std::string reward_title;
    std::string reward_description;
    int reward_type = 0;
    int reward_amount = 0;
    RECORD_MEMBERS(reward_uid, reward_title, reward_description, reward_type, reward_amount);
};

struct MyRewards
{
    Entries<MyReward> rewards;
    RECORD_MEMBERS(rewards);
};

struct LeaderboardUser
{
    double score = 0;
    std::string username;
    engine::DateTime lastUpdate;
    RECORD_MEMBERS(score, username, lastUpdate);
};

struct OwnLeaderboardUser
{
    double score = 0;
    std::string username;
    engine::DateTime lastUpdate;
    /// 1 for the best.
    int playerRank = 0;
    RECORD_MEMBERS(score, username, lastUpdate, playerRank);
};

struct LeaderboardData
{
    /// Absent when the player is not on this board.
    std::optional<OwnLeaderboardUser> user;
    /// Best first.
    Entries<LeaderboardUser> allUsers;
    RECORD_MEMBERS(user, allUsers);
};

struct ArenaUIStats
{
    std::string uid;
    int total_points = 0;
    int total_wins = 0;
    int total_losses = 0;
    int season = 0;
    engine::DateTime last_update;
    RECORD_MEMBERS(uid, total_points, total_wins, total_losses, season, last_update);
};

struct ArenaInfoStats
{
    std::string uid;
    int tickets = 0;
    engine::DateTime last_update;
    RECORD_MEMBERS(uid, tickets, last_update);
};

struct ArenaUIOpenStats
{
    ArenaUIStats openUi;
    ArenaInfoStats arenaInfoStats;
    RECORD_MEMBERS(openUi, arenaInfoStats);
};

/// A fighter. An item id of 0 means that nothing is worn.
struct ArenaStats
{
    std::string uid;
    int melee_equipped_id = 0;
    int armor_equipped_id = 0;
    int shield_equipped_id = 0;
    int helmet_equipped_id = 0;
    int boot_equipped_id = 0;
    int skin_equipped_id = 0;
    int skin_show = 0;
    engine::DateTime last_update;
    double damage = 0;
    double armor = 0;
    double currentArmor = 0;
    double health = 0;
    double currentHealth = 0;
    double crit_chance = 0;
    double crit_damage = 0;
    double armor_pen = 0;
    int total_points = 0;
    int total_wins = 0;
    int total_losses = 0;
    int season = 0;
    std::string username;
    RECORD_MEMBERS(uid, melee_equipped_id, armor_equipped_id, shield_equipped_id, helmet_equipped_id, boot_equipped_id,
                   skin_equipped_id, skin_show, last_update, damage, armor, currentArmor, health, currentHealth,
                   crit_chance, crit_damage, armor_pen, total_points, total_wins, total_losses, season, username);
};

struct Fight
{
    int id = 0;
    std::string player1_uid;
    std::string player2_uid;
    std::string winner_uid;
    int season = 0;
    engine::DateTime created_at;
    /// The other fighter.
    std::string username;
    RECORD_MEMBERS(id, player1_uid, player2_uid, winner_uid, season, created_at, username);
};

struct FightHistory
{
    Entries<Fight> fights;
    RECORD_MEMBERS(fights);
};
}

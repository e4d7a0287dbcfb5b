#pragma once

#include "engine/core/Routine.h"
#include "net/Http.h"
#include "net/MyServer.h"
#include "net/Replies.h"

#include <functional>
#include <string>

namespace net
{
enum class LeaderboardType
{
    level,
    soloboss,
    daily,
    enemy,
    boss,
    maxdamage,
    arena
};

/// The player's fighter as the arena stores it. An item id of 0 means that nothing is worn.
struct FighterBody
{
    std::string uid;
    int meleeId = 0;
    int armorId = 0;
    int shieldId = 0;
    int helmetId = 0;
    int bootId = 0;
    int skinId = 0;
    int skin_show = 0;
    double damage = 0;
    double armor = 0;
    double health = 0;
    double crit_chance = 0;
    double crit_damage = 0;
    double armor_pen = 0;
    int tier = 0;
    RECORD_MEMBERS(uid, meleeId, armorId, shieldId, helmetId, bootId, skinId, skin_show, damage, armor, health,
                   crit_chance, crit_damage, armor_pen, tier);
};

/// A name, with the scores that put the player on the boards.
struct UsernameBody
{
    std::string uid;
    int level = 0;
    std::string username;
    /// The daily points not yet sent.
    int score = 0;
    int enemy = 0;
    int boss = 0;
    double maxdamage = 0;
    RECORD_MEMBERS(uid, level, username, score, enemy, boss, maxdamage);
};

/// The game server's endpoints. Each method makes a routine for the server that is chosen at that moment, and the
/// caller starts it on its own `Owner`:
///
///     owner.Start(api.GetRewards(uid, [this](int status, const std::string& reply) { ... }));
///
/// The callback, which may be empty, runs once on a later frame, unless the routine is stopped or its owner is gone by
/// then. Nothing here retries, judges a status or reads a reply; see `IsSuccess` and `ReadReply`.
class API
{
public:
    /// The status is 0 when no reply arrived. Some endpoints also hand back a value that the caller gave.
    template <class... Echo>
    using StatusCallback = std::function<void(int status, const std::string& reply, Echo...)>;
    /// Success is any reply with a status below 400.
    template <class... Echo>
    using ScoreCallback = std::function<void(bool success, const std::string& reply, Echo...)>;
    using Routine = engine::Routine;

    API(HttpClient& http, const state::ServerChoice& choice, ServerSettings settings);

    const ServerSettings& Settings() const { return settings; }
    /// The base address that the paths are appended to.
    std::string GetApiString(MyServerType server) const;

    /// Always asks the first production server.
    Routine GetGameVersion(const std::string& environment, StatusCallback<> callback) const;

    Routine Login(const std::string& playerId, StatusCallback<std::string> callback) const;
    Routine Register(const std::string& playerId, const std::string& jsonData, const std::string& platformName,
                     StatusCallback<> callback) const;
    Routine GetCurrentTime(StatusCallback<> callback) const;
    Routine UpdateGameState(const std::string& uid, const std::string& jsonData, StatusCallback<> callback) const;
    /// `jsonData` is the JSON text of an object.
    Routine UpdateAnalyticsData(const std::string& uid, const std::string& jsonData, StatusCallback<> callback) const;
    /// Hands back the name, in place of the reply, and the daily points.
    Routine RegisterUsername(const UsernameBody& body, StatusCallback<int> callback) const;
    Routine InsertRate(const std::string& uid, int rate, StatusCallback<int> callback) const;

    Routine UseCouponNewVersion(const std::string& uid, const std::string& couponCode, StatusCallback<> callback) const;
    Routine GetRewards(const std::string& uid, StatusCallback<> callback) const;
    Routine DeleteReward(const MyReward& reward, std::function<void(int status, const MyReward&)> callback) const;

    Routine GetLeaderboardData(LeaderboardType board, const std::string& uid, StatusCallback<> callback) const;
    Routine SendLevelLeaderboardData(const std::string& uid, double level, ScoreCallback<> callback) const;
    Routine SendDailyLeaderboardData(const std::string& uid, int score, ScoreCallback<int> callback) const;
    Routine SendEnemyLeaderboardData(const std::string& uid, int score, ScoreCallback<int> callback) const;
    Routine SendBossLeaderboardData(const std::string& uid, int score, ScoreCallback<int> callback) const;
    Routine SendMaxDamageLeaderboardData(const std::string& uid, double score, ScoreCallback<double> callback) const;
    Routine SendSoloLeaderboardBossData(const std::string& uid, double damage, ScoreCallback<> callback) const;

    Routine ArenaEnterUI(const std::string& uid, StatusCallback<> callback) const;
    Routine ArenaInsertUser(const FighterBody& fighter, StatusCallback<> callback) const;
    Routine ArenaUpdateUserStats(const FighterBody& fighter, StatusCallback<> callback) const;
    Routine ArenaFindOpponent(const std::string& uid, StatusCallback<> callback) const;
    Routine ArenaInsertFightResult(const std::string& uid, const std::string& uid2, const std::string& winner,
                                   bool isWinner, StatusCallback<bool> callback) const;
    Routine GetArenaFightHistory(const std::string& uid, StatusCallback<> callback) const;
    Routine ArenaInsertTicket(const std::string& uid, int ticket, StatusCallback<int> callback) const;

private:
    HttpRequest Bare(const char* method, std::string url) const;
    Routine Get(const std::string& path, const std::string& value, StatusCallback<> callback) const;
    template <class Body>
    Routine Send(const char* method, const char* path, const Body& body, StatusCallback<> callback) const;

    HttpClient& http;
    const state::ServerChoice& choice;
    ServerSettings settings;
};
}

/*
 * Carries out the operator's commands directly on the database: sending gifts, creating coupons,
 * and setting or lifting bans. The texts given are checked by regular expressions, and a lookup
 * turns any way of naming a player into his uid. Each command writes inside one transaction, so a
 * throw from a check or a statement leaves no partial change behind.
 */
#include "server/Admin.h"

#include "server/Gifts.h"

#include <algorithm>
#include <regex>

namespace server::admin
{
namespace
{

/// The game can show the other numbers, but would give nothing for them.
bool IsGranted(int type)
{
    return (type >= 0 && type <= 10) || (type >= 13 && type <= 22);
}

// The pattern allows at most nine digits on each side, so `stoi` cannot overflow an int. "7:500"
// gives 500 of type 7, "7" gives one, and "7:0" already fails the pattern.
gifts::Reward ParseReward(const std::string& text)
{
    static const std::regex form(R"((\d{1,9})(?::([1-9]\d{0,8}))?)");
    std::smatch parts;
    if (!std::regex_match(text, parts, form))
        throw std::runtime_error("A reward is NUMBER or NUMBER:AMOUNT, with an amount of 1 to 999999999, not " + text);
    const gifts::Reward reward{std::stoi(parts[1]), parts[2].matched ? std::stoi(parts[2]) : 1};
    if (!IsGranted(reward.type))
        throw std::runtime_error("The game grants the reward numbers 0 to 10 and 13 to 22, not " + parts[1].str());
    return reward;
}

std::vector<gifts::Reward> ParseRewards(const std::vector<std::string>& texts)
{
    std::vector<gifts::Reward> rewards(texts.size());
    std::ranges::transform(texts, rewards.begin(), ParseReward);
    return rewards;
}

// A comparison yields 1 or 0 in SQLite, so the descending order puts a uid match first, then a
// username, then a player id. Usernames match regardless of case, as their column is NOCASE.
std::string FindUid(Database& db, const std::string& player)
{
    // Players choose their own player id and name, so the more trustworthy match wins.
    auto found = db.Query("SELECT uid FROM players WHERE uid = ?1 OR username = ?1 OR player_id = ?1 "
                          "ORDER BY uid = ?1 DESC, username = ?1 DESC",
                          player);
    if (!found.executeStep())
        throw std::runtime_error("There is no player " + player);
    return found.getColumn(0);
}

} // namespace

int Gift(Database& db, const std::optional<std::string>& player, const std::string& title,
         const std::string& description, const std::vector<std::string>& rewards)
{
    // Parsed ahead of the transaction, so that a malformed reward fails before the write lock is
    // taken.
    const auto parsed = ParseRewards(rewards);
    int count = 0;
    db.Transact(
        [&]
        {
            // Selecting the bound uid gives a result of one row, so one player and all players go
            // through the same loop.
            auto players = player ? db.Query("SELECT ?", FindUid(db, *player)) : db.Query("SELECT uid FROM players");
            for (; players.executeStep(); ++count)
                for (const gifts::Reward reward : parsed)
                    gifts::Send(db, players.getColumn(0), title, description, reward);
        });
    return count;
}

void Coupon(Database& db, std::string code, const std::vector<std::string>& rewards)
{
    static const std::regex form("[A-Za-z0-9_-]{1,64}");
    if (!std::regex_match(code, form))
        throw std::runtime_error("A coupon code is 1 to 64 ASCII letters, digits, hyphens and underscores");
    // The game sends codes in lower case.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });

    db.Transact(
        [&]
        {
            // A coupon has no row but those of its rewards, so one of them shows that the code is
            // taken. The transaction holds the write lock from its start, so nobody can add the
            // code between this check and the inserts.
            if (db.Query("SELECT 1 FROM coupon_rewards WHERE code = ?", code).executeStep())
                throw std::runtime_error("The coupon " + code + " exists already");
            for (const gifts::Reward reward : ParseRewards(rewards))
                db.Run("INSERT INTO coupon_rewards VALUES (?, ?, ?)", code, reward.type, reward.amount);
        });
}

void Ban(Database& db, const std::string& player, const std::optional<std::string>& reason)
{
    db.Transact(
        [&]
        {
            const std::string uid = FindUid(db, player);
            // NULL is what marks a player as not banned; `Call::Player` and the view
            // `visible_players` both test for it.
            if (reason)
                db.Run("UPDATE players SET ban_reason = ? WHERE uid = ?", *reason, uid);
            else
                db.Run("UPDATE players SET ban_reason = NULL WHERE uid = ?", uid);
        });
}

} // namespace server::admin

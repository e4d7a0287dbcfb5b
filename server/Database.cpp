/*
 * Opens the SQLite file, prepares it and makes ids. The constructor sets the journal mode and then
 * creates whatever the schema lacks. After that, the templates `Query`, `Run` and `Transact` in
 * the header do their work over the object's single connection.
 */
#include "server/Database.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>

namespace server
{
namespace
{

/// The subcommands write to the file while a server is using it.
constexpr int busyTimeoutMs = 10'000;

// Nothing here changes a table that already exists, so a column added here would reach only new
// files. The INSERTs into `scores`, `gifts` and `fights`, among others, name no columns and so
// depend on the column order. Usernames are unique regardless of case, yet many players may have
// none, as NULLs do not collide. In `ranking`, equal scores go by date and then by rowid, so no
// two players share a rank.
constexpr const char* schema = R"(
CREATE TABLE IF NOT EXISTS players (
    uid TEXT PRIMARY KEY,
    player_id TEXT NOT NULL UNIQUE,
    alias TEXT NOT NULL UNIQUE, -- what other players see in place of the uid
    platform TEXT NOT NULL,
    username TEXT UNIQUE COLLATE NOCASE,
    ban_reason TEXT,
    rating INTEGER,
    tickets INTEGER NOT NULL DEFAULT 0, -- gifts and the gem shop give them even before the arena is entered
    game_state TEXT NOT NULL,
    analytics TEXT);
CREATE VIEW IF NOT EXISTS visible_players AS
    SELECT uid, alias, username FROM players WHERE username IS NOT NULL AND ban_reason IS NULL;

CREATE TABLE IF NOT EXISTS scores (
    board TEXT NOT NULL, uid TEXT NOT NULL, score REAL NOT NULL, updated TEXT NOT NULL,
    PRIMARY KEY (board, uid));
CREATE VIEW IF NOT EXISTS ranking AS
    SELECT board, uid, username, score, updated,
           row_number() OVER (PARTITION BY board ORDER BY score DESC, updated, scores.rowid) AS rank
    FROM scores JOIN visible_players USING (uid);
CREATE TABLE IF NOT EXISTS resets (board TEXT PRIMARY KEY, due TEXT NOT NULL, opened TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS gifts (
    id TEXT PRIMARY KEY, uid TEXT NOT NULL, title TEXT NOT NULL, description TEXT NOT NULL,
    type INTEGER NOT NULL, amount INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS gifts_by_player ON gifts (uid);
CREATE TABLE IF NOT EXISTS coupon_rewards (code TEXT NOT NULL, type INTEGER NOT NULL, amount INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS coupon_uses (code TEXT NOT NULL, uid TEXT NOT NULL, PRIMARY KEY (code, uid));

CREATE TABLE IF NOT EXISTS fighters (
    uid TEXT PRIMARY KEY,
    numbers TEXT NOT NULL, -- gear and statistics, as the JSON that an opponent receives
    wins INTEGER NOT NULL DEFAULT 0,
    losses INTEGER NOT NULL DEFAULT 0,
    tickets_day INTEGER NOT NULL, -- the last day, counted from 1970, whose tickets were given
    opponent TEXT, -- the alias that the last search found, until the fight is reported
    updated TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS fights (
    id INTEGER PRIMARY KEY, attacker TEXT NOT NULL, defender TEXT NOT NULL, -- aliases
    attacker_won INTEGER NOT NULL, season INTEGER NOT NULL, fought TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS fights_by_attacker ON fights (attacker);
CREATE INDEX IF NOT EXISTS fights_by_defender ON fights (defender);
)";

} // namespace

Database::Database(const std::string& file)
    : connection(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs)
{
    // Must come before the transaction, inside which SQLite does not switch to WAL. WAL lets
    // readers go on while another process writes. FULL syncs the log at each commit, and on that
    // rests the promise of `Transact` that its work is on disk.
    connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    // One transaction, so that another process opening a new file sees either the whole schema or
    // none of it.
    Transact([this] { connection.exec(schema); });
}

std::string NewId()
{
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("The system gave no random bytes");
    // Two digits for each byte, so 10 becomes "0a" and an id always has 32 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace server

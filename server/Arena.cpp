/*
 * Keeps the arena's fighters, tickets, trophies and fight records. A player registers with
 * `Insert`, pays a ticket in `FindOpponent`, which notes the opponent's alias in his row, and
 * reports the result to `Fight`, which clears that note. All entry points but `AddTicket` pass
 * through `Fighter`, which first adds the daily tickets that are due. Trophies live in the shared
 * table `scores` under the arena's board, while wins, losses and gear live in `fighters`.
 */
#include "server/Arena.h"

#include "server/Boards.h"
#include "server/Resets.h"

namespace server::arena
{
namespace
{

constexpr int ticketsPerDay = 10;
constexpr int maxTickets = 1'000'000;
constexpr int startingTrophies = 1000;
constexpr int trophiesPerFight = 16;
/// An opponent is drawn from so many of the fighters nearest in trophies.
constexpr int candidates = 3;
constexpr int historyLength = 50;
constexpr const char* sparringPartnerAlias = "sparring-partner";

// Counts whole UTC days since 1970, so 1970-01-02T23:59:59Z gives 1, and new tickets fall due at
// midnight UTC.
int Today(const Call& call)
{
    return static_cast<int>(std::chrono::floor<std::chrono::days>(call.now).time_since_epoch().count());
}

/// The calling player, who must be registered in the arena, with his daily tickets brought up to date.
std::string Fighter(const Call& call)
{
    std::string uid = call.Player();
    auto fighter = call.db.Query("SELECT tickets_day FROM fighters WHERE uid = ?", uid);
    if (!fighter.executeStep())
        throw Refusal(Status::NotFound, "You are not registered in the arena.");
    // Every missed day is paid: from day 20000 to day 20003, 3 * 10 = 30 tickets. Moving
    // `tickets_day` to today makes a second call on the same day add nothing. A clock set back
    // gives a negative difference, which leaves both columns alone.
    if (const int daysOwed = Today(call) - fighter.getColumn(0).getInt(); daysOwed > 0)
    {
        call.db.Run("UPDATE players SET tickets = tickets + ? WHERE uid = ?", daysOwed * ticketsPerDay, uid);
        call.db.Run("UPDATE fighters SET tickets_day = ? WHERE uid = ?", Today(call), uid);
    }
    return uid;
}

/// The uploaded gear and statistics, under the keys with which they go out again.
std::string Numbers(const Call& call)
{
    Json numbers;
    // The upload's "meleeId" goes out as "melee_equipped_id"; the suffix also keeps the armor worn
    // apart from the statistic "armor" below.
    for (const std::string gear : {"melee", "armor", "shield", "helmet", "boot", "skin"})
        numbers[gear + "_equipped_id"] = call.Integer((gear + "Id").c_str());
    numbers["skin_show"] = call.Integer("skin_show", 0, 1);
    for (const char* statistic : {"damage", "armor", "health", "crit_chance", "crit_damage", "armor_pen"})
        numbers[statistic] = call.Amount(statistic);
    numbers["tier"] = call.Integer("tier");
    // `Amount` lets zero through, which the other statistics may be but health may not.
    if (numbers["health"] == 0)
        throw Refusal(Status::BadRequest, "health must be above 0.");
    return numbers.dump();
}

// The board is tested in the join and not in WHERE, so a fighter without a score on it still
// yields a row, with 1000 trophies. The statement comes back standing on that row, ready to be
// read. The uid must belong to a fighter, since the result of the step is not looked at.
SQLite::Statement FighterRow(const Call& call, const std::string& uid)
{
    auto row = call.db.Query("SELECT fighters.*, alias, username, tickets, coalesce(score, ?) AS trophies "
                             "FROM fighters JOIN players USING (uid) "
                             "LEFT JOIN scores ON scores.uid = fighters.uid AND board = ? WHERE fighters.uid = ?",
                             startingTrophies, boards::trophies.name, uid);
    row.executeStep();
    return row;
}

// Reads the row on which `FighterRow` stopped. The uid in it is the real one, so a standing may go
// only to its owner until `Opponent` has replaced that uid.
Json Standing(const Call& call, SQLite::Statement& fighter)
{
    return {
        {"uid", fighter.getColumn("uid").getString()},
        {"total_points", fighter.getColumn("trophies").getInt()},
        {"total_wins", fighter.getColumn("wins").getInt()},
        {"total_losses", fighter.getColumn("losses").getInt()},
        {"season", Season(call.db, call.now)},
        {"last_update", fighter.getColumn("updated").getString()},
    };
}

// Overwrites the uid with the alias, then merges in the stored numbers, whose keys, as `Numbers`
// writes them, do not clash with those of the standing.
Json Opponent(const Call& call, const std::string& uid)
{
    auto fighter = FighterRow(call, uid);
    Json opponent = Standing(call, fighter);
    opponent["uid"] = fighter.getColumn("alias").getString();
    opponent["username"] = fighter.getColumn("username").getString();
    opponent.update(Json::parse(fighter.getColumn("numbers").getString()));
    opponent["currentArmor"] = opponent.value("armor", 0.0);
    opponent["currentHealth"] = opponent.value("health", 0.0);
    return opponent;
}

// The inner query keeps the three visible fighters nearest in trophies, with ties in random order,
// and the outer one draws one of them. For a caller at 1000 and others at 984, 1016, 1032 and
// 1200, the last is never drawn. `visible_players` leaves out the banned and the nameless.
Json ChooseOpponent(const Call& call, const std::string& uid)
{
    auto nearest = call.db.Query("SELECT uid FROM (SELECT fighters.uid FROM fighters JOIN visible_players USING (uid) "
                                 "LEFT JOIN scores ON scores.uid = fighters.uid AND board = ? WHERE fighters.uid != ? "
                                 "ORDER BY abs(coalesce(score, ?) - ?), random() LIMIT ?) ORDER BY random() LIMIT 1",
                                 boards::trophies.name, uid, startingTrophies,
                                 FighterRow(call, uid).getColumn("trophies").getInt(), candidates);
    if (nearest.executeStep())
        return Opponent(call, nearest.getColumn(0));

    // With nobody to draw, the caller meets a copy of his own gear and statistics under another
    // name.
    Json partner = Opponent(call, uid);
    partner["uid"] = sparringPartnerAlias;
    partner["username"] = sparringPartnerName;
    return partner;
}

/// A fighter is on the season's board from his registration or his first fight of that season.
void AddTrophies(const Call& call, const std::string& uid, int trophies)
{
    // A new row starts from 1000, so a first win writes 1016 and a first loss 984; an existing row
    // just moves by the difference. `boards::Submit` would not do here, as it ignores the zero of
    // a registration and knows no starting score.
    call.db.Run(
        "INSERT INTO scores VALUES (?1, ?2, ?3 + ?4, ?5) ON CONFLICT DO UPDATE SET score = score + ?4, updated = ?5",
        boards::trophies.name, uid, startingTrophies, trophies, FormatTime(call.now));
}

void Score(const Call& call, const std::string& uid, bool won)
{
    AddTrophies(call, uid, won ? trophiesPerFight : -trophiesPerFight);
    call.db.Run("UPDATE fighters SET wins = wins + ?, losses = losses + ?, updated = ? WHERE uid = ?", won ? 1 : 0,
                won ? 0 : 1, FormatTime(call.now), uid);
}

} // namespace

Json Enter(const Call& call)
{
    // `Fighter` runs before the row is read, so the tickets shown include those just added for
    // today.
    auto fighter = FighterRow(call, Fighter(call));
    const Json standing = Standing(call, fighter);
    const Json tickets{{"uid", standing["uid"]},
                       {"tickets", fighter.getColumn("tickets").getInt()},
                       {"last_update", standing["last_update"]}};
    return {{"openUi", standing}, {"arenaInfoStats", tickets}};
}

Json Insert(const Call& call)
{
    // Registering again, as a game that missed the reply does, earns nothing.
    const std::string uid = call.Player();
    // Dating the last payment to yesterday makes `Fighter`, reached through `Enter`, pay the first
    // ten tickets at once.
    const int yesterday = Today(call) - 1;
    if (call.db.Run("INSERT OR IGNORE INTO fighters (uid, numbers, tickets_day, updated) VALUES (?, ?, ?, ?)", uid,
                    Numbers(call), yesterday, FormatTime(call.now)) > 0)
        AddTrophies(call, uid, 0);
    return Enter(call);
}

Json UpdateStats(const Call& call)
{
    const std::string uid = Fighter(call);
    call.db.Run("UPDATE fighters SET numbers = ?, updated = ? WHERE uid = ?", Numbers(call), FormatTime(call.now), uid);
    return Done();
}

Json AddTicket(const Call& call)
{
    const std::string uid = call.Player();
    // Check and addition are one statement: a holder of 999,995 may add 5 but not 6. `Player` has
    // already proved that the row exists, so zero changed rows can only mean the limit.
    if (call.db.Run("UPDATE players SET tickets = tickets + ?1 WHERE uid = ?2 AND tickets + ?1 <= ?3",
                    call.Integer("ticket", 1, maxTickets), uid, maxTickets) == 0)
        throw Refusal(Status::Conflict, "You cannot hold more arena tickets.");
    return Done();
}

Json FindOpponent(const Call& call)
{
    const std::string uid = Fighter(call);
    if (FighterRow(call, uid).getColumn("tickets").getInt() <= 0)
        throw Refusal(Status::Conflict, "You have no arena tickets left.");
    Json opponent = ChooseOpponent(call, uid);
    // The search costs the ticket, not the fight. Searching again replaces the open opponent,
    // whose fight can then no longer be reported unless he is drawn again.
    call.db.Run("UPDATE players SET tickets = tickets - 1 WHERE uid = ?", uid);
    call.db.Run("UPDATE fighters SET opponent = ? WHERE uid = ?", opponent["uid"].get<std::string>(), uid);
    return opponent;
}

Json Fight(const Call& call)
{
    const std::string uid = Fighter(call);
    // The opponent goes by the alias that `FindOpponent` returned, the caller by his real uid;
    // `winner` must be one or the other.
    const std::string opponent = call.Text("uid2");
    const std::string winner = call.Text("winner");
    if (winner != uid && winner != opponent)
        throw Refusal(Status::BadRequest, "winner must be one of the two fighters.");
    // Tests the note and clears it in one step. A repeated report finds NULL, which equals nothing
    // in SQL, and is refused before any score changes.
    if (call.db.Run("UPDATE fighters SET opponent = NULL WHERE uid = ? AND opponent = ?", uid, opponent) == 0)
        throw Refusal(Status::Conflict, "No fight against this opponent is open.");

    const bool won = winner == uid;
    Score(call, uid, won);
    // When no player has this alias, only the caller's score changes.
    if (auto defender = call.db.Query("SELECT uid FROM players WHERE alias = ?", opponent); defender.executeStep())
        Score(call, defender.getColumn(0), !won);
    call.db.Run("INSERT INTO fights SELECT NULL, alias, ?, ?, ?, ? FROM players WHERE uid = ?", opponent, won ? 1 : 0,
                Season(call.db, call.now), FormatTime(call.now), uid);
    return Done();
}

Json FightHistory(const Call& call)
{
    const std::string uid = Fighter(call);
    const std::string alias = FighterRow(call, uid).getColumn("alias");
    // Joins whichever side of the fight is not the caller. The left join keeps fights whose
    // opponent is no player, and `coalesce` then supplies the sparring partner's name.
    auto fight = call.db.Query("SELECT fights.*, coalesce(username, ?2) AS username FROM fights "
                               "LEFT JOIN players ON alias = iif(attacker = ?1, defender, attacker) "
                               "WHERE attacker = ?1 OR defender = ?1 ORDER BY id DESC LIMIT ?3",
                               alias, sparringPartnerName, historyLength);
    // Turns the caller's own alias back into his uid and leaves the other side as an alias. It
    // reads the row on which `fight` stands, so it works only inside the loop.
    const auto fighter = [&](const char* side)
    {
        const std::string name = fight.getColumn(side);
        return name == alias ? uid : name;
    };
    Json fights = Json::array();
    while (fight.executeStep())
        fights.push_back({
            {"id", fight.getColumn("id").getInt()},
            {"player1_uid", fighter("attacker")},
            {"player2_uid", fighter("defender")},
            {"winner_uid", fighter(fight.getColumn("attacker_won").getInt() != 0 ? "attacker" : "defender")},
            {"season", fight.getColumn("season").getInt()},
            {"created_at", fight.getColumn("fought").getString()},
            {"username", fight.getColumn("username").getString()},
        });
    return {{"fights", fights}};
}

} // namespace server::arena

/*
 * Serves and fills the leaderboards, which share the table `scores` and differ only in the `Board`
 * passed in. `Set` reads the score under that board's key and hands it to `Submit`, which keeps
 * the best or the sum. `Get` reads the places back from the view `ranking`.
 */
#include "server/Boards.h"

namespace server::boards
{

Json Get(const Call& call, const Board& board)
{
    const std::string uid = call.Player();
    Json own;
    Json top = Json::array();
    // One query serves both parts of the reply. A caller ranked 3rd lands in both, one ranked 40th
    // only in `own`, and one without a rank leaves `own` null.
    auto rows = call.db.Query("SELECT * FROM ranking WHERE board = ? AND (rank <= ? OR uid = ?) ORDER BY rank",
                              board.name, topRanks, uid);
    while (rows.executeStep())
    {
        const int rank = rows.getColumn("rank");
        const Json row{{"score", rows.getColumn("score").getDouble()},
                       {"username", rows.getColumn("username").getString()},
                       {"lastUpdate", rows.getColumn("updated").getString()}};
        if (rank <= topRanks)
            top.push_back(row);
        if (rows.getColumn("uid").getString() == uid)
        {
            own = row;
            own["playerRank"] = rank;
        }
    }
    return {{"user", own}, {"allUsers", top}};
}

Json Set(const Call& call, const Board& board)
{
    const std::string uid = call.Player();
    Submit(call, board, uid, board.isWhole ? call.Integer(board.key) : call.Amount(board.key));
    return Done();
}

void Submit(const Call& call, const Board& board, const std::string& uid, double score)
{
    if (score == 0)
        return;
    // An equal score changes nothing, so its earlier date stays and keeps the lead in a tie.
    constexpr const char* keepBest = "INSERT INTO scores VALUES (?1, ?2, ?3, ?4) "
                                     "ON CONFLICT DO UPDATE SET score = ?3, updated = ?4 WHERE score < ?3";
    // JSON has no infinity, so a sum stops short of it.
    constexpr const char* addUp = "INSERT INTO scores VALUES (?1, ?2, ?3, ?4) "
                                  "ON CONFLICT DO UPDATE SET score = min(score + ?3, 1.7e308), updated = ?4";
    call.db.Run(board.keeps == Keeps::Best ? keepBest : addUp, board.name, uid, score, FormatTime(call.now));
}

} // namespace server::boards

/*
 * Stores gifts in a player's inbox and redeems coupons. `Send` adds a gift, `List` shows a
 * player's gifts without removing them, and `Delete` removes one by its id. A coupon bypasses the
 * inbox: `UseCoupon` returns its rewards in the reply and records that the player has had them.
 */
#include "server/Gifts.h"

namespace server::gifts
{

// Opens no transaction, so a caller can put many gifts into one of its own, as `admin::Gift` does.
void Send(Database& db, const std::string& uid, const std::string& title, const std::string& description, Reward reward)
{
    db.Run("INSERT INTO gifts VALUES (?, ?, ?, ?, ?, ?)", NewId(), uid, title, description, reward.type, reward.amount);
}

Json List(const Call& call)
{
    Json rewards = Json::array();
    auto gift = call.db.Query("SELECT * FROM gifts WHERE uid = ? ORDER BY rowid", call.Player());
    while (gift.executeStep())
        rewards.push_back({
            {"reward_uid", gift.getColumn("id").getString()},
            {"reward_title", gift.getColumn("title").getString()},
            {"reward_description", gift.getColumn("description").getString()},
            {"reward_type", gift.getColumn("type").getInt()},
            {"reward_amount", gift.getColumn("amount").getInt()},
        });
    return {{"rewards", rewards}};
}

Json Delete(const Call& call)
{
    // A gift that is already gone changes no row, so a repeated request is refused.
    if (call.db.Run("DELETE FROM gifts WHERE id = ?", call.pathValue) == 0)
        throw Refusal(Status::NotFound, "There is no such gift.");
    return Done();
}

Json UseCoupon(const Call& call)
{
    const std::string uid = call.Player();
    const std::string code = call.Text("couponCode");
    Json rewards = Json::array();
    auto reward = call.db.Query("SELECT type, amount FROM coupon_rewards WHERE code = ? ORDER BY rowid", code);
    while (reward.executeStep())
        rewards.push_back(
            {{"type", reward.getColumn("type").getInt()}, {"amount", reward.getColumn("amount").getInt()}});
    // An unknown code stops here, before it can leave a row in `coupon_uses`.
    if (rewards.empty())
        throw Refusal(Status::NotFound, "This coupon code is not valid.");
    // The primary key of code and uid makes this both the test and the record: a second use
    // inserts nothing and gives 0.
    if (call.db.Run("INSERT OR IGNORE INTO coupon_uses VALUES (?, ?)", code, uid) == 0)
        throw Refusal(Status::Conflict, "You have already used this coupon.");
    return {{"message", "Coupon redeemed."}, {"reward", rewards}};
}

} // namespace server::gifts

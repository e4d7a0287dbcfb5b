#pragma once

#include "server/Call.h"

/// What the server hands out: inbox gifts and coupons.
namespace server::gifts
{

/// A reward number of the game, and how many.
struct Reward
{
    int type = 0;
    int amount = 0;
};

void Send(Database& db, const std::string& uid, const std::string& title, const std::string& description,
          Reward reward);

Json List(const Call& call);
Json Delete(const Call& call);
Json UseCoupon(const Call& call);

} // namespace server::gifts

#pragma once

#include "server/Call.h"

/// Accounts: registration, login, the cloud save and the player's name.
namespace server::users
{

Json GetTime(const Call& call);
Json Login(const Call& call);
Json Register(const Call& call);
Json UpdateGameState(const Call& call);
Json UpdateAnalytics(const Call& call);
Json UpdateUsername(const Call& call);
Json Rate(const Call& call);

} // namespace server::users

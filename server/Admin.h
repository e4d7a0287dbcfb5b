#pragma once

#include "server/Database.h"

#include <optional>
#include <string>
#include <vector>

/// What the subcommands do for whoever runs the server. Each either succeeds whole or throws with a message for him.
/// A `player` is a uid, a player id or a username. A reward is written "NUMBER:AMOUNT", or "NUMBER" for one.
namespace server::admin
{

/// Without a player, everyone registered gets the gifts. Returns how many players did.
int Gift(Database& db, const std::optional<std::string>& player, const std::string& title,
         const std::string& description, const std::vector<std::string>& rewards);

void Coupon(Database& db, std::string code, const std::vector<std::string>& rewards);

/// Without a reason, the ban is lifted.
void Ban(Database& db, const std::string& player, const std::optional<std::string>& reason);

} // namespace server::admin

#pragma once

#include "server/Clock.h"
#include "server/Database.h"

namespace server
{

/// Pays and clears each board whose day, week or month is over. It runs before every request, so it does not matter
/// whether the server was up at midnight.
void RunDueResets(Database& db, Time now);

/// The arena's season: 1 in the month in which the database was first used.
int Season(Database& db, Time now);

} // namespace server

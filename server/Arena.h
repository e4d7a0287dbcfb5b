#pragma once

#include "server/Call.h"

/// The arena. Fights run in the game; the server sells the search for a ticket, and accepts one result for each search.
/// A uid is all that guards a save, so other players appear only under their alias.
namespace server::arena
{

/// Whom a player fights while nobody else is registered.
constexpr const char* sparringPartnerName = "Sparring Partner";

Json Enter(const Call& call);
Json Insert(const Call& call);
Json UpdateStats(const Call& call);
Json AddTicket(const Call& call);
Json FindOpponent(const Call& call);
Json Fight(const Call& call);
Json FightHistory(const Call& call);

} // namespace server::arena

/*
 * Connects events of the world and economy floors to the leaderboards, the username screen and the
 * arena screen.
 */
#include "app/OnlineFeatures.h"

namespace app
{
OnlineFeatures::OnlineFeatures(ShellFeatures& shell, WorldFeatures& world, EconomyFeatures& economy)
    : shell(shell), world(world), economy(economy)
{
    world.killRewards.onRankPointsAdded.Subscribe([this] { leaderboards.UpdateRankInfo(); });
    world.soloBoss.onUsernameNeeded.Subscribe([this] { usernameScreen.OpenUsernameChooseBackground(); });
    world.soloBoss.onScoreStored.Subscribe([this] { leaderboards.CanGetNewData(); });
    // Bought tickets and those earned by an ad raise the same kind of event, so one handler counts
    // both.
    for (auto* onTicketsConfirmed : {&economy.gemShop.onArenaTicketBought, &arenaAd.onArenaTicketAdWatched})
        onTicketsConfirmed->Subscribe([this](int amount) { arenaUI.IncreaseTicketsByAmount(amount); });
    arenaUI.onOpponentFound.Subscribe([this] { leaderboards.SetArenaLeaderBoardCanGetNewData(); });
}
}

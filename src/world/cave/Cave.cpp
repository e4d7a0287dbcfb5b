/*
 * Builds the cave's parts and passes the map controller's events on to the bats: a cleared map
 * removes them, and their spawning is switched on or off.
 */
#include "world/cave/Cave.h"

#include "world/World.h"

namespace world
{
// infiniteRun takes boosts and batCollectUI takes infiniteRun, so the header must declare them in
// that order.
Cave::Cave(World& world, shell::MyRewardedAd& rewardedAd, shell::RewardMessages& rewardMessages)
    : batSpawn(world.context, world.banners), boosts(world.context, rewardedAd, world.banners),
      infiniteRun(world, boosts), batCollectUI(world.context, rewardMessages, infiniteRun),
      chests(world.context, rewardMessages), owner(world.context.loop)
{
    owner.Listen(world.mapsController.onMapCleared, [this] { batSpawn.DestroyAllBats(); });
    owner.Listen(world.mapsController.onBatsAllowed, [this](bool isAllowed) { batSpawn.SetCanSpawn(isAllowed); });
}
}

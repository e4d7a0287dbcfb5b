/*
 * Connects dungeons, chests, rewards and map events to the shop and the pets through callbacks
 * that run after construction.
 */
#include "app/EconomyFeatures.h"

namespace app
{
EconomyFeatures::EconomyFeatures(ShellFeatures& shell, WorldFeatures& world) : shell(shell), world(world)
{
    // A pair of functions for a dungeon's number: one tells the key's price, the other buys it.
    world.dungeons.keySeller = {[](int dungeon) { return economy::GemShop::GetPrice(economy::DungeonKey{dungeon}); },
                                [this](int dungeon) { gemShop.BuyDungeonKey(economy::DungeonKey{dungeon}); }};
    inventoryScreen.OnRunChestsRequested().Subscribe([&chests = world.cave.chests](int n) { chests.OpenChest(n); });
    rewardGrant.onArenaTicketsGranted.Subscribe([this](int amount) { gemShop.AddArenaTicketAsReward(amount); });
    // Pets follow the hero: they are deactivated while he is hidden.
    world.mapsController.onHeroShown.Subscribe(
        [this](bool isShown) { isShown ? petsOnScreen.CheckPets() : petsOnScreen.DeactivatePetsOnArenaEntrance(); });
    world.mapsController.onMapChanged.Subscribe([this] { petsOnScreen.ResetPos(); });
}
}

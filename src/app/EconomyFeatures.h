#pragma once

#include "app/WorldFeatures.h"
#include "economy/inventory/PlayerInventory.h"
#include "economy/rewards/RewardGrant.h"
#include "state/items/ItemDatabase.h"

namespace app
{
/// The economy floor of the game scene. Its constructor wires the floors below to it.
struct EconomyFeatures
{
    EconomyFeatures(ShellFeatures& shell, WorldFeatures& world);

    ShellFeatures& shell;
    WorldFeatures& world;
    shell::Context& context = shell.context;
    state::ItemDatabase itemDatabase{context.stats};
    economy::PlayerInventory playerInventory{context.stats};
    economy::RewardGrant rewardGrant{context, itemDatabase, playerInventory, shell.rewardMessages};
};
}

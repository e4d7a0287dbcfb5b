#pragma once

#include "economy/inventory/PlayerInventory.h"
#include "economy/rewards/RewardGrant.h"
#include "state/items/ItemDatabase.h"
#include "support/ServicesFixture.h"

namespace test
{
/// The shell's services and the ways in which items and rewards reach the player.
struct EconomyFixture : ServicesFixture
{
    state::ItemDatabase items{hub};
    economy::PlayerInventory inventory{hub};
    economy::RewardGrant grant{context, items, inventory, rewardMessages};
};
}

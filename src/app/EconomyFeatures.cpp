#include "app/EconomyFeatures.h"

namespace app
{
EconomyFeatures::EconomyFeatures(ShellFeatures& shell, WorldFeatures& world) : shell(shell), world(world)
{
    rewardGrant.onArenaTicketsGranted.Subscribe([this](int amount) { gemShop.AddArenaTicketAsReward(amount); });
}
}

#include "app/MenuFeatures.h"

namespace app
{
MenuFeatures::MenuFeatures(ShellFeatures& shell, WorldFeatures& world, EconomyFeatures& economy, OnlineFeatures& online)
    : shell(shell), world(world), economy(economy), online(online)
{
}
}

#include "app/OnlineFeatures.h"

namespace app
{
OnlineFeatures::OnlineFeatures(ShellFeatures& shell, WorldFeatures& world, EconomyFeatures& economy)
    : shell(shell), world(world), economy(economy)
{
}
}

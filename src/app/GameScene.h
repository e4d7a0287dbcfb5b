#pragma once

#include "app/MenuFeatures.h"

namespace app
{
/// Everything that exists once a record has been adopted, floor by floor.
struct GameScene
{
    explicit GameScene(Core& core);

    ShellFeatures shell;
    WorldFeatures world{shell};
    EconomyFeatures economy{shell, world};
    OnlineFeatures online{shell, world, economy};
    MenuFeatures menu{shell, world, economy, online};
};
}

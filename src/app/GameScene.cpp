#include "app/GameScene.h"

namespace app
{
// What must wait until every floor stands and listens starts here.
GameScene::GameScene(Core& core) : shell(core)
{
    world.Start();
    economy.autoFarmOffline.CheckOfflineFarmTimer(world.enemyCatalogue.GetEnemiesList(), core.saveGame);
}
}

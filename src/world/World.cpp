/*
 * Builds the world's parts and joins them by events: dungeon entries, boss kills and map changes
 * are passed on to the parts that act on them. Start then enters the first map.
 */
#include "world/World.h"

#include "engine/stage/Stage.h"

namespace world
{
// mapsController is handed members that World.h declares before it, so they are already built at
// this point, whatever the order written here.
World::World(shell::Context& context, shell::BackgroundSoundManager& music)
    : context(context), enemyCatalogue(EnemyCatalogue::Load(context.stage.library.content)),
      mapsController(context, music,
                     {modes, hero, playerHealth, playerMovement, enemySpawner, buildingSpawner, mapEnds})
{
    skillsUI.onActiveSkillsChanged.Subscribe([this] { skillsOnScreen.UpdateAllUIs(); });
    mapsUI.GetDungeonList().onEnterDungeon.Subscribe([this](int dungeon) { dungeons.EnterDungeon(dungeon); });
    mapsController.onMapChanged.Subscribe([this] { dungeons.GoTown(); });
    killRewards.onDungeonBossSlayed.Subscribe([this] { dungeons.GoTown(); });
    killRewards.onDungeonCompleted.Subscribe([this](const DungeonReward& reward) { dungeons.CompleteDungeon(reward); });
    killRewards.onMapBossSlayed.Subscribe([this] { playerHealth.GoTownWithBossSlayed(); });
    playerHealth.onTownRequested.Subscribe([this] { mapsUI.ChangeMap(townMap); });
    mapsController.onMapChanged.Subscribe([this] { playerAutoFarm.StopAutoFarmOnMapChange(); });
}

void World::Start()
{
    if (context.stats.GetIsTutorialCompleted())
        mapsController.ChangeMap(townMap);
    else
        myTutorial.StartTutorial();
}
}

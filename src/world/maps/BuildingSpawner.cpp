/*
 * Fills a map with buildings, each a prop with a trigger that shows a panel while the hero stands
 * before it. The town gets fixed buildings with a panel each, while other maps get a row of
 * checkpoints that share one panel and call EnterCheckpoint on entry. InstantiateBuilding only
 * appends, so the old map's buildings have to be cleared with DestroyBuildings first.
 */
#include "world/maps/BuildingSpawner.h"

#include "world/enemies/EnemySpawner.h"
#include "world/hero/PlayerHealth.h"

namespace world
{
namespace
{
constexpr engine::Span frontage{-3.5f, 3.5f};
constexpr float mainBuildingY = -2.28f;
}

// The prop and the trigger are built on this object's own body, so body has to be declared before
// them and the object has to stay where it is. The deque that holds the buildings does not move
// its elements when another is added at the end.
BuildingSpawner::BuildingTrigger::BuildingTrigger(BuildingSpawner& spawner, const char* art, engine::Vec2 position,
                                                  shell::Panel& popUpButtons, const std::function<void()>& onEnter)
    : popUpButtons(popUpButtons), body{.position = position}, prop(spawner.stage, body, engine::Layer::Buildings, art),
      trigger(spawner.tags.player, body, frontage,
              {.onEnter =
                   [&popUpButtons, onEnter](Hero&)
               {
                   popUpButtons.Show();
                   if (onEnter)
                       onEnter();
               },
               .onLeave = [&popUpButtons](Hero&) { popUpButtons.Hide(); }})
{
}

BuildingSpawner::BuildingSpawner(shell::Context& context, Tags& tags, BuildingPanels& panels,
                                 EnemySpawner& enemySpawner, PlayerHealth& playerHealth)
    : stage(context.stage), tags(tags), panels(panels), enemySpawner(enemySpawner), playerHealth(playerHealth)
{
}

void BuildingSpawner::InstantiateBuilding(MapPlace place)
{
    using engine::Vec2;
    if (place.Number() == townMap)
    {
        buildings.emplace_back(*this, "props/town-main", Vec2{30, mainBuildingY}, panels.popUpButtons);
        buildings.emplace_back(*this, "props/town-potions", Vec2{45, -1.83f}, panels.popUpPotionsButton);
        buildings.emplace_back(*this, "props/town-pets", Vec2{60, -1.6f}, panels.popUpPetsButton);
        buildings.emplace_back(*this, "props/town-arena", Vec2{75, -2}, panels.popUpArenaButton);
        buildings.emplace_back(*this, "props/wise-tree", Vec2{100, -1.25f}, panels.popUpTeleportButton);
        return;
    }
    // Checkpoints stand 40 apart: k = 0 at 56.25, k = 1 at 96.25. The callback runs long after the
    // loop has ended, so it captures place and k by value.
    for (int k = 0; k < groupsPerMap; ++k)
        buildings.emplace_back(*this, "props/checkpoint", Vec2{CheckpointX(k), mainBuildingY}, panels.popUpButtons,
                               [this, place, k] { EnterCheckpoint(place, k); });
}

void BuildingSpawner::EnterCheckpoint(MapPlace place, int checkpoint)
{
    // Checkpoint k lies between the groups of slots k and k + 1, counted from the map's first
    // slot, and renews both. The last one has no further group on this map, so it renews only its
    // own.
    const int slot = FirstSlot(place.mapIndex) + checkpoint;
    const bool isLastBuilding = checkpoint == groupsPerMap - 1;
    // Clearing comes before spawning, or each visit would add new enemies to those left from the
    // last one.
    enemySpawner.DestroyAllEnemiesExceptBosses();
    enemySpawner.SpawnEnemy(slot, EnemySpawner::ENEMYSPAWNCOUNT, 1, place.tier);
    if (!isLastBuilding)
        enemySpawner.SpawnEnemy(slot + 1, EnemySpawner::ENEMYSPAWNCOUNT, -1, place.tier);
    playerHealth.SetMaxHealthOnTrigger();
}
}

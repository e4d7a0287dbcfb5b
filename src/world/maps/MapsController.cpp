/*
 * Runs each switch straight through in one call: show the backdrop and place the hero, clear the
 * old map, fill the new one, set the HUD, then announce it and start the music. ChangeMap serves
 * the numbered maps, town included; the other entries share BeginMode. Listeners are called in the
 * middle of this, so the order of steps decides what they find. In a mode onBatsAllowed comes
 * before onMapChanged, in ChangeMap after it.
 */
#include "world/maps/MapsController.h"

#include "engine/stage/Stage.h"
#include "shell/sound/BackgroundSoundManager.h"
#include "world/enemies/EnemySpawner.h"
#include "world/hero/Hero.h"
#include "world/hero/PlayerHealth.h"
#include "world/hero/PlayerMovement.h"
#include "world/maps/BuildingSpawner.h"
#include "world/maps/MapEnds.h"

namespace world
{
namespace
{
constexpr int firstMapWithBats = 2;
}

MapsController::MapsController(shell::Context& context, shell::BackgroundSoundManager& music, Scene scene)
    : context(context), music(music), scene(scene)
{
}

void MapsController::ChangeMap(int i)
{
    const MapPlace place = MapPlace::Of(i);
    ShowMap({landscapes.at(place.mapIndex), moods.at(engine::Index(place.tier))});
    // Set ahead of the events below, so their listeners read the new number. The onHeroShown just
    // raised by ShowMap still went out with the old one.
    currentMap = i;
    scene.playerHealth.SetMaxHealth();
    // Must come before the building and the enemies are made, or it would destroy the new ones
    // along with the old.
    ClearMap();
    scene.buildingSpawner.InstantiateBuilding(place);
    scene.enemySpawner.SpawnEnemiesOnMapEntrance(place.mapIndex, place.tier);
    context.ui.ChangeGameUI(false);
    if (i == townMap)
    {
        EnterTown();
    }
    else
    {
        AnnounceMap(MapType::farm);
        music.PlayMapSound(i);
    }
    scene.mapEnds.SetRightEnd(i == townMap ? MapEnds::ofTownAndModes : MapEnds::ofFarm);
    // Map 1 raises false, map 2 and each higher number true.
    onBatsAllowed.Raise(i >= firstMapWithBats);
    SetTierMap(place.tier);
}

void MapsController::EnterSoloGlobalBoss()
{
    BeginMode("dungeon");
    scene.enemySpawner.SpawnGlobalBoss();
    context.ui.ChangeGameUI(true);
    AnnounceMap(MapType::other);
    music.PlayDungeonsSound();
}

void MapsController::EnterDungeon(int i)
{
    BeginMode("dungeon");
    scene.enemySpawner.SpawnDungeonBossandEnemies(i);
    context.ui.ChangeGameUI(false);
    AnnounceMap(MapType::other);
    music.PlayDungeonsSound();
}

void MapsController::EnterArena()
{
    BeginMode("arena", true);
    context.ui.ChangeGameUIArena();
    AnnounceMap(MapType::other);
    music.PlayArenaSound();
}

void MapsController::EnterInfiniteRunMap()
{
    BeginMode("cave");
    context.ui.ChangeGameUIInfiniteRun();
    AnnounceMap(MapType::other);
    music.PlayDungeonsSound();
    // Has to follow BeginMode, which has just set the end to ofTownAndModes.
    scene.mapEnds.SetRightEnd(std::nullopt);
    onInfiniteRunEntered.Raise();
}

void MapsController::ShowMap(const engine::Backdrop& backdrop, bool isArena)
{
    // Written on every switch, so leaving the arena needs no step of its own.
    scene.modes.isInArenaMap = isArena;
    scene.hero.SetPlayerObject(!isArena);
    onHeroShown.Raise(!isArena);
    context.stage.SetBackdrop(backdrop);
    scene.mapEnds.ShowLeftFence(!isArena);
    if (isArena)
        scene.playerMovement.SetPositionToArena();
    else
        scene.playerMovement.SetPositionToBase();
}

void MapsController::ClearMap()
{
    scene.playerHealth.CancelGoTown();
    scene.buildingSpawner.DestroyBuildings();
    scene.enemySpawner.DestroyAllEnemies();
    onMapCleared.Raise();
}

void MapsController::BeginMode(const char* landscape, bool isArena)
{
    ShowMap({landscape}, isArena);
    ClearMap();
    onBatsAllowed.Raise(false);
    scene.mapEnds.SetRightEnd(MapEnds::ofTownAndModes);
}

void MapsController::AnnounceMap(MapType mapType)
{
    // Stored before the event, so a listener that calls GetCurrentMapType gets the new type.
    currentMapType = mapType;
    onMapChanged.Raise(mapType);
}

void MapsController::SetTierMap(state::MapTier tier)
{
    context.stats.SetIsInfTier3Map(tier == state::MapTier::Three);
}

void MapsController::EnterTown()
{
    AnnounceMap(MapType::other);
    music.PlayTownSound();
    if (context.stats.GetIsFirstTimeTownCompleted())
        return;
    // The flag is set after the listeners have run, so during this event the first visit still
    // counts as not completed.
    onFirstTimeTown.Raise();
    context.stats.SetIsFirstTimeTownToCompleted();
}
}

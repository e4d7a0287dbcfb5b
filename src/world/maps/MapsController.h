#pragma once

#include "shell/Context.h"
#include "world/Modes.h"
#include "world/maps/MapNumber.h"

namespace engine
{
struct Backdrop;
}
namespace shell
{
class BackgroundSoundManager;
}

namespace world
{
class BuildingSpawner;
class EnemySpawner;
class Hero;
class MapEnds;
class PlayerHealth;
class PlayerMovement;

/// Switches the world between the town, the farm maps and the maps of the game modes. Other features go through
/// `MapsUI`, which shows the loading banner first.
class MapsController
{
public:
    /// What a switch puts in order.
    struct Scene
    {
        Modes& modes;
        Hero& hero;
        PlayerHealth& playerHealth;
        PlayerMovement& playerMovement;
        EnemySpawner& enemySpawner;
        BuildingSpawner& buildingSpawner;
        MapEnds& mapEnds;
    };

    MapsController(shell::Context& context, shell::BackgroundSoundManager& music, Scene scene);

    /// Takes a map number.
    void ChangeMap(int i);
    void EnterSoloGlobalBoss();
    void EnterDungeon(int i);
    void EnterArena();
    void EnterInfiniteRunMap();

    /// The last town or farm map; the modes leave it as it is.
    int GetCurrentMapNumber() const { return currentMap; }
    MapType GetCurrentMapType() const { return currentMapType; }
    bool GetIsInArenaMap() const { return scene.modes.isInArenaMap; }

    // In the order in which a switch raises them.

    /// False only for the arena. His pets come and go with him.
    engine::Event<bool> onHeroShown;
    /// The old map's buildings and enemies are gone, and its bats and pickups are to follow.
    engine::Event<> onMapCleared;
    /// The new map, its buildings and its first enemies stand.
    engine::Event<MapType> onMapChanged;
    /// Once in a record's life.
    engine::Event<> onFirstTimeTown;
    /// Whether bats fly over the new map.
    engine::Event<bool> onBatsAllowed;
    engine::Event<> onInfiniteRunEntered;

private:
    void ShowMap(const engine::Backdrop& backdrop, bool isArena = false);
    void ClearMap();
    void BeginMode(const char* landscape, bool isArena = false);
    void AnnounceMap(MapType mapType);
    void SetTierMap(state::MapTier tier);
    void EnterTown();

    shell::Context& context;
    shell::BackgroundSoundManager& music;
    Scene scene;
    int currentMap = townMap;
    MapType currentMapType = MapType::other;
};
}

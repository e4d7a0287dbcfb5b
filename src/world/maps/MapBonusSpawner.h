#pragma once

#include "engine/stage/Actors.h"
#include "shell/Context.h"
#include "world/Tags.h"
#include "world/maps/MapNumber.h"

namespace world
{
class MapsController;

/// The bonus pickups at the two ends of a farm map. One is out at a time, and taking it brings out the other.
class MapBonusSpawner
{
public:
    MapBonusSpawner(shell::Context& context, Tags& tags, MapsController& mapsController);

    engine::Event<> onMapBonusCollected;

private:
    struct MapBonusObject
    {
        MapBonusObject(MapBonusSpawner& spawner, Tags& tags, float x);

        engine::Body body;
        engine::Emitter glow;
        engine::Prop prop;
        engine::Trigger<Hero> trigger;
    };

    void OnMapEntrance(MapType mapType);
    /// Null hides both.
    void Activate(const MapBonusObject* pickup);
    void Collect(const MapBonusObject& pickup);

    shell::Context& context;
    MapBonusObject mapLeftBonusObject;
    MapBonusObject mapRightBonusObject;
    engine::Owner owner;
};
}

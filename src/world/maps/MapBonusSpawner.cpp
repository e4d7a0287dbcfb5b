/*
 * Holds one pickup near each end of the map and switches them through their bodies' isActive, so
 * that no more than one is out. Entering a farm map brings out the right one, and any other map
 * type hides both. From then on a pickup's trigger calls Collect, which swaps the two and reports
 * the gain.
 */
#include "world/maps/MapBonusSpawner.h"

#include "engine/stage/Stage.h"
#include "world/maps/MapsController.h"

namespace world
{
namespace
{
// Each lies just short of the marker at which auto hunt turns.
constexpr float leftX = 18;
// The trigger reaches 0.7 to either side, from 261.8 to 263.2, which takes in the farm's right
// marker at 263.
constexpr float rightX = 262.5f;
constexpr float height = 1.6f;
}

MapBonusSpawner::MapBonusObject::MapBonusObject(MapBonusSpawner& spawner, Tags& tags, float x)
    : body{.position = {x, engine::groundLevel + height}, .isActive = false},
      glow(spawner.context.stage, body, engine::Layer::Pickups, "bonus-glow"),
      prop(spawner.context.stage, body, engine::Layer::Pickups, "icons/map-bonus"),
      trigger(tags.player, body, {-0.7f, 0.7f}, {.onEnter = [this, &spawner](Hero&) { spawner.Collect(*this); }})
{
    glow.isGrounded = prop.isGrounded = false;
    prop.scale = 1.4f;
    prop.bob = 0.18f;
}

MapBonusSpawner::MapBonusSpawner(shell::Context& context, Tags& tags, MapsController& mapsController)
    : context(context), mapLeftBonusObject(*this, tags, leftX), mapRightBonusObject(*this, tags, rightX),
      owner(context.loop)
{
    owner.Listen(mapsController.onMapChanged, [this](MapType mapType) { OnMapEntrance(mapType); });
}

void MapBonusSpawner::OnMapEntrance(MapType mapType)
{
    Activate(mapType == MapType::farm ? &mapRightBonusObject : nullptr);
}

void MapBonusSpawner::Activate(const MapBonusObject* pickup)
{
    // Compared by address, so null matches neither and both go inactive.
    for (MapBonusObject* object : {&mapLeftBonusObject, &mapRightBonusObject})
        object->body.isActive = object == pickup;
}

void MapBonusSpawner::Collect(const MapBonusObject& pickup)
{
    // The swap comes first, so the taken pickup is already inactive when the listeners run. Only
    // its flag has changed, which leaves its position good for the effect.
    Activate(&pickup == &mapRightBonusObject ? &mapLeftBonusObject : &mapRightBonusObject);
    context.stage.Play("bonus-collected", pickup.body.position);
    onMapBonusCollected.Raise();
    context.stats.IncreaseQuestCount(state::CampaignQuest::CollectMapBonuses, 1);
}
}

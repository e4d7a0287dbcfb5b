#pragma once

#include "engine/stage/Actors.h"
#include "shell/Context.h"
#include "world/Tags.h"
#include "world/maps/BuildingPanels.h"
#include "world/maps/MapNumber.h"

#include <deque>

namespace world
{
class EnemySpawner;
class PlayerHealth;

/// Places the buildings of a map: the five of the town, or six checkpoints that heal the hero and renew the enemies on
/// either side.
class BuildingSpawner
{
public:
    /// `checkpoint` counts from 0.
    static constexpr float CheckpointX(int checkpoint) { return 56.25f + 40 * static_cast<float>(checkpoint); }

    BuildingSpawner(shell::Context& context, Tags& tags, BuildingPanels& panels, EnemySpawner& enemySpawner,
                    PlayerHealth& playerHealth);

    void InstantiateBuilding(MapPlace place);
    void DestroyBuildings() { buildings.clear(); }

private:
    /// Shows its panel while the hero is inside, and takes it away when it goes.
    class BuildingTrigger
    {
    public:
        BuildingTrigger(BuildingSpawner& spawner, const char* art, engine::Vec2 position, shell::Panel& popUpButtons,
                        const std::function<void()>& onEnter = {});
        ~BuildingTrigger() { popUpButtons.Hide(); }

    private:
        shell::Panel& popUpButtons;
        engine::Body body;
        engine::Prop prop;
        engine::Trigger<Hero> trigger;
    };

    void EnterCheckpoint(MapPlace place, int checkpoint);

    engine::Stage& stage;
    Tags& tags;
    BuildingPanels& panels;
    EnemySpawner& enemySpawner;
    PlayerHealth& playerHealth;
    std::deque<BuildingTrigger> buildings;
};
}

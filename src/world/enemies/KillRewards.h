#pragma once

#include "engine/core/Event.h"
#include "shell/Context.h"
#include "world/dungeons/DungeonRewards.h"
#include "world/enemies/DropObjects.h"
#include "world/enemies/EnemyDefinition.h"

namespace world
{
class PlayerAutoFarm;

/// One of the things that follow a kill, `delay` seconds after the one before. If the enemy is cleared away first, it
/// is still paid but no longer shown.
struct RewardStep
{
    float delay = 0;
    std::function<void()> pay;
    std::function<void()> show;
};

/// What a kill earns, and whom it is told to.
class KillRewards
{
public:
    KillRewards(shell::Context& context, PlayerAutoFarm& playerAutoFarm);

    /// Pays what is due at once, and returns the steps that are to follow.
    std::vector<RewardStep> Pay(const EnemyDefinition& enemy, engine::Vec2 position);

    /// The coins and the experience of a kill outside the cave.
    engine::Event<double, double> onEnemySlayed;
    engine::Event<> onRankPointsAdded;
    /// One gear nut, soul piece or oyster.
    engine::Event<state::Stone> onStoneDropped;
    /// A map boss has paid, and the hero is to go to town.
    engine::Event<> onMapBossSlayed;
    /// At once, so that the dungeon's time stops.
    engine::Event<> onDungeonBossSlayed;
    /// After all of it is paid.
    engine::Event<DungeonReward> onDungeonCompleted;
    /// The pieces that it is worth.
    engine::Event<int> onInfiniteRunEnemySlayed;

private:
    double WithKillFactors(double reward, state::MapBonus mapBonus, double skinBonus, float boost) const;
    std::vector<DropObjects> RollStones();
    void AddMapBossSteps(std::vector<RewardStep>& steps, const EnemyDefinition& boss, engine::Vec2 position);
    std::vector<RewardStep> DungeonBossSteps(int dungeonNumber, engine::Vec2 position);
    void OpenNextMap(int bossId);
    std::function<void()> PopUp(engine::Vec2 position, DropObjects kind, double amount) const;

    shell::Context& context;
    state::StatsManager& stats;
    PlayerAutoFarm& playerAutoFarm;
};
}

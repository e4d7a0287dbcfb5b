#pragma once

#include "engine/core/Population.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/EnemyCatalogue.h"

namespace world
{
/// Makes, places and owns every enemy.
class EnemySpawner
{
public:
    static constexpr int ENEMYSPAWNCOUNT = 6;

    EnemySpawner(const EnemyServices& services, const EnemyCatalogue& catalogue);

    Enemy& Spawn(const EnemyDefinition& definition, engine::Vec2 position, float facingDirection = -1,
                 float healthMultiplier = 1);

    /// A group at one slot of the farm maps.
    void SpawnEnemy(int enemyIndex, int spawnCount, float facingDirection, state::MapTier tier);
    /// The first two groups and the boss. The town, whose index is 0, has none.
    void SpawnEnemiesOnMapEntrance(int mapIndex, state::MapTier tier);
    void SpawnGlobalBoss();
    void SpawnDungeonBossandEnemies(int enemyIndex);
    /// Each of the places holds an enemy with an even chance.
    void SpanwInfiniteRunEnemies(int howManyEnemiesToSpawn, float playerPosition, float healthMultiplier);
    void SpanwInfiniteRunBosses(int howManyEnemiesToSpawn, float playerPosition, float healthMultiplier);

    void DestroyAllEnemies();
    void DestroyAllEnemiesExceptBosses();

    const engine::Population<Enemy>& Enemies() const { return enemies; }

    /// The final amount of each hit on the solo boss.
    engine::Event<double> onUndeadDamaged;

private:
    void SpawnRow(const EnemyDefinition& definition, engine::Vec2 first, int count, float facingDirection);
    void SpawnOneOf(const std::vector<EnemyDefinition>& kinds, engine::Vec2 position, float healthMultiplier);

    EnemyServices services;
    const EnemyCatalogue& catalogue;
    engine::Population<Enemy> enemies;
};
}

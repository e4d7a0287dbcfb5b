/*
 * Turns a request for a farm slot, a map, a dungeon or a run into enemies placed along the x axis,
 * and owns them until they are removed. Every route ends in `Spawn`, which applies the player's
 * modifiers and connects the events. Removal goes through the enemy's own `Remove`, and its
 * `onRemoved` event is what destroys it in the population.
 */
#include "world/enemies/EnemySpawner.h"

#include "engine/core/Random.h"
#include "world/enemies/EnemyModifiers.h"

namespace world
{
namespace
{
using engine::Vec2;

constexpr float spacing = 2.5f;
constexpr float slotSpacing = 40;
constexpr Vec2 firstSlotPosition{30, -4.8f};
// One height for each map's boss. If `mapsPerTier` grew without a new entry here, the added maps
// would silently get 0.
constexpr std::array<float, state::mapsPerTier> bossHeights{-4.8f, -4.8f, -4.8f, -4.8f, -3.14f, -2.96f, -2.88f, -3.51f};
constexpr Vec2 globalBossPosition{30, -4.62f};
constexpr Vec2 dungeonBossPosition{90, -4.62f};
constexpr int dungeonEnemyCount = 20;
constexpr float runEnemyHeight = -4.4f;
constexpr float runBossHeight = -4;

// Each map uses the same stretch of x. Slot 13 is group 6 of the second map: x = 30 + 6 * 40 =
// 270, at the second boss height.
Vec2 SlotPosition(int slot)
{
    const int group = slot % slotsPerMap;
    return {firstSlotPosition.x + slotSpacing * static_cast<float>(group),
            group == groupsPerMap ? bossHeights.at(slot / slotsPerMap) : firstSlotPosition.y};
}

Vec2 InRow(Vec2 first, int place)
{
    return {first.x + spacing * static_cast<float>(place), first.y};
}
}

// Enemies keep a reference to the copy of the services made here, so the spawner must stay in
// place while they live.
EnemySpawner::EnemySpawner(const EnemyServices& services, const EnemyCatalogue& catalogue)
    : services(services), catalogue(catalogue), enemies(services.context.loop)
{
}

Enemy& EnemySpawner::Spawn(const EnemyDefinition& definition, Vec2 position, float facingDirection,
                           float healthMultiplier)
{
    Enemy& enemy = enemies.Spawn(services, WithModifiers(definition, services.context.stats, healthMultiplier),
                                 position, facingDirection);
    // The handler holds a reference, so an enemy must keep its address for as long as it is in the
    // population.
    enemy.onRemoved.Subscribe([this, &enemy] { enemies.Destroy(enemy); });
    if (definition.isUndead)
        enemy.onUndeadDamaged.Subscribe([this](double amount) { onUndeadDamaged.Raise(amount); });
    return enemy;
}

void EnemySpawner::SpawnEnemy(int enemyIndex, int spawnCount, float facingDirection, state::MapTier tier)
{
    SpawnRow(catalogue.Farm(tier, enemyIndex), SlotPosition(enemyIndex), spawnCount, facingDirection);
}

void EnemySpawner::SpawnEnemiesOnMapEntrance(int mapIndex, state::MapTier tier)
{
    // Index 0 would give slot -7, on which `at` throws.
    if (mapIndex == 0)
        return;
    SpawnEnemy(FirstSlot(mapIndex), ENEMYSPAWNCOUNT, -1, tier);
    SpawnEnemy(FirstSlot(mapIndex) + 1, ENEMYSPAWNCOUNT, -1, tier);
    SpawnEnemy(BossSlot(mapIndex), 1, -1, tier);
}

void EnemySpawner::SpawnGlobalBoss()
{
    Spawn(catalogue.soloGlobalBoss, globalBossPosition);
}

void EnemySpawner::SpawnDungeonBossandEnemies(int enemyIndex)
{
    // The row runs from x = 30 to 77.5 and so ends short of the boss at 90.
    SpawnRow(catalogue.dungeonEnemies.at(enemyIndex), firstSlotPosition, dungeonEnemyCount, -1);
    Spawn(catalogue.dungeonBosses.at(enemyIndex), dungeonBossPosition);
}

void EnemySpawner::SpanwInfiniteRunEnemies(int howManyEnemiesToSpawn, float playerPosition, float healthMultiplier)
{
    // An empty place still uses up its index, which leaves a gap in the row.
    for (int i = 0; i < howManyEnemiesToSpawn; ++i)
        if (services.context.random.Range(0, 2) == 1)
            SpawnOneOf(catalogue.infiniteRunEnemies, InRow({playerPosition, runEnemyHeight}, i), healthMultiplier);
}

void EnemySpawner::SpanwInfiniteRunBosses(int howManyEnemiesToSpawn, float playerPosition, float healthMultiplier)
{
    for (int i = 0; i < howManyEnemiesToSpawn; ++i)
        SpawnOneOf(catalogue.infiniteRunBosses, InRow({playerPosition, runBossHeight}, i), healthMultiplier);
}

void EnemySpawner::DestroyAllEnemies()
{
    enemies.ForEach([](Enemy& enemy) { enemy.Remove(); });
}

void EnemySpawner::DestroyAllEnemiesExceptBosses()
{
    enemies.ForEach(
        [](Enemy& enemy)
        {
            // The catalogue sets `isBoss` for map and cave bosses only; a dungeon boss or the solo
            // boss is removed here with the others.
            if (!enemy.GetIsBoss())
                enemy.Remove();
        });
}

void EnemySpawner::SpawnRow(const EnemyDefinition& definition, Vec2 first, int count, float facingDirection)
{
    for (int i = 0; i < count; ++i)
        Spawn(definition, InRow(first, i), facingDirection);
}

void EnemySpawner::SpawnOneOf(const std::vector<EnemyDefinition>& kinds, Vec2 position, float healthMultiplier)
{
    Spawn(kinds.at(services.context.random.Range(0, static_cast<int>(kinds.size()))), position, -1, healthMultiplier);
}
}

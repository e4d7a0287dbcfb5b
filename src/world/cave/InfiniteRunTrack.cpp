/*
 * Puts out gems and enemies as the hero advances. CheckTriggers compares his position with the
 * next gem row and the next wave, whose counters only rise until Reset, so each is put out once a
 * run. A collected gem leaves the population and its type goes out through onGemCollected.
 */
#include "world/cave/InfiniteRunTrack.h"

#include "engine/core/Random.h"
#include "world/enemies/EnemySpawner.h"

#include <cmath>

namespace world
{
namespace
{
constexpr int stretchCount = 100;
constexpr float stretchLength = 320;
// How far ahead of its trigger a thing is put.
constexpr float rowDistance = 50;
constexpr float bossDistance = 190;
constexpr int enemySlots = 50;
constexpr float waveGrowth = 1.5f;
constexpr int gemSlots = 80;
constexpr float gemSpacing = 1.75f;

float GemRowTrigger(int row)
{
    return stretchLength * static_cast<float>(row);
}

// Waves start halfway between gem rows: rows at 0, 320 and 640, waves at 160, 480 and 800.
float WaveTrigger(int wave)
{
    return GemRowTrigger(wave) + stretchLength / 2;
}
}

InfiniteRunTrack::InfiniteRunTrack(shell::Context& context, Tags& tags, EnemySpawner& enemySpawner)
    : context(context), tags(tags), enemySpawner(enemySpawner)
{
}

void InfiniteRunTrack::Reset()
{
    gems.DestroyAll();
    nextWave = nextGemRow = 0;
}

void InfiniteRunTrack::CheckTriggers(float heroX)
{
    // A loop, so that a hero who passes several triggers between two calls still gets everything
    // they hold.
    while (nextWave < stretchCount && heroX > WaveTrigger(nextWave))
        SpawnWave(nextWave++);
    while (nextGemRow < stretchCount && heroX > GemRowTrigger(nextGemRow))
        SpawnGemRow(nextGemRow++);
}

void InfiniteRunTrack::SpawnWave(int wave)
{
    // The exponents 1, 3, 5 give 1.5, 3.375 and about 7.6, so each wave has 2.25 times the
    // multiplier of the one before. The last exponent, 199, still fits a float.
    const float healthMultiplier = std::pow(waveGrowth, static_cast<float>(2 * wave + 1));
    enemySpawner.SpanwInfiniteRunEnemies(enemySlots, WaveTrigger(wave) + rowDistance, healthMultiplier);
    enemySpawner.SpanwInfiniteRunBosses(1, WaveTrigger(wave) + bossDistance, healthMultiplier);
}

void InfiniteRunTrack::SpawnGemRow(int row)
{
    for (int slot = 0; slot < gemSlots; ++slot)
    {
        // Leaves about half of the 80 slots empty. The slots run from 50 to 188.25 past the row's
        // trigger.
        if (context.random.Range(0, 2) == 0)
            continue;
        const shell::InfiniteRunCollectableType type{context.random.Range(0, 2)};
        const float x = GemRowTrigger(row) + rowDistance + gemSpacing * static_cast<float>(slot);
        InfiniteRunCollectable& gem = gems.Spawn(context, tags, type, x);
        gem.onCollected.Subscribe(
            [this, &gem, type]
            {
                // The gem is given up before the event goes out, which is why the type is captured
                // by value.
                gems.Destroy(gem);
                onGemCollected.Raise(type);
            });
    }
}
}

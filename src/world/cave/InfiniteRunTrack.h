#pragma once

#include "engine/core/Population.h"
#include "world/cave/InfiniteRunCollectable.h"

namespace world
{
class EnemySpawner;

/// What waits along the cave: a hundred rows of gems and a hundred ever stronger waves, each put out only when the
/// hero comes near.
class InfiniteRunTrack
{
public:
    InfiniteRunTrack(shell::Context& context, Tags& tags, EnemySpawner& enemySpawner);

    /// Clears the floor and starts again from the first row and wave.
    void Reset();
    void CheckTriggers(float heroX);

    int CountGems() const { return gems.Count(); }

    engine::Event<shell::InfiniteRunCollectableType> onGemCollected;

private:
    void SpawnWave(int wave);
    void SpawnGemRow(int row);

    shell::Context& context;
    Tags& tags;
    EnemySpawner& enemySpawner;
    int nextWave = 0;
    int nextGemRow = 0;
    engine::Population<InfiniteRunCollectable> gems{context.loop};
};
}

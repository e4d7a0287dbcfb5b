#pragma once

#include "shell/sound/BackgroundSoundManager.h"
#include "support/ServicesFixture.h"
#include "world/World.h"

namespace test
{
/// The world with no window, for a player who is past the tutorial and stands in the town.
struct WorldFixture : ServicesFixture
{
    WorldFixture()
    {
        stats.isTutorialCompleted = stats.isFirstTimeTownCompleted = true;
        world.dungeons.keySeller = {[](int) { return 1; }, [](int) {}};
        world.Start();
    }

    /// Runs until the condition holds, and says whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 60)
    {
        for (const double end = loop.Time() + seconds; !condition() && loop.Time() < end;)
            loop.Advance(1.0f / 60);
        return condition();
    }

    /// Oldest first.
    std::vector<world::Enemy*> Enemies() const
    {
        std::vector<world::Enemy*> enemies;
        world.enemySpawner.Enemies().ForEach([&enemies](world::Enemy& enemy) { enemies.push_back(&enemy); });
        return enemies;
    }

    shell::BackgroundSoundManager music{audio, hub};
    world::World world{context, music};
};
}

#pragma once

#include "engine/stage/Actors.h"

namespace world
{
/// One kind of enemy, before the player's souls and tiers weaken it.
struct EnemyDefinition
{
    /// Of a map boss, it decides which map a kill opens.
    int Id = 0;
    std::string enemyName;
    double maxHealth = 0;
    double damage = 0;
    double coinReward = 0;
    double expReward = 0;
    /// A map boss or a boss of the cave.
    bool isBoss = false;
    double gemReward = 0;
    bool isDungeonBoss = false;
    int dungeonNumber = 0;
    /// Never attacks and never loses health; its hits are the solo boss's score.
    bool isUndead = false;
    int rankPoints = 0;
    double enemyMaxArmor = 0;
    /// In percent, as is `critChance`.
    float absorbChance = 0;
    float critChance = 0;
    /// Attacks a second.
    double attackSpeed = 1;
    bool isInfiniteRunEnemy = false;
    bool isInfiniteRunBoss = false;
    engine::Look look;

    bool IsLarge() const { return isBoss || isDungeonBoss || isUndead; }
};
}

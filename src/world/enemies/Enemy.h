#pragma once

#include "world/Modes.h"
#include "world/Tags.h"
#include "world/enemies/EnemyAnimator.h"
#include "world/enemies/KillRewards.h"

namespace world
{
class CameraFollow;
class PlayerHealth;

/// What all enemies share.
struct EnemyServices
{
    shell::Context& context;
    Tags& tags;
    const Modes& modes;
    PlayerHealth& playerHealth;
    CameraFollow& cameraFollow;
    KillRewards& killRewards;
};

/// One enemy in the world. It stands its ground, strikes the hero while he is in reach, and pays when it falls.
class Enemy
{
public:
    /// `modified` has the player's modifiers in it already.
    Enemy(const EnemyServices& services, EnemyDefinition modified, engine::Vec2 position, float facingDirection);

    void TakeDamage(double takenDamage, double takenArmorDamage, bool isFromSkill);
    void OnDebuffedFromSkill();
    void Die();

    /// Takes it out of the world at once. Whatever its death still owes is paid, unseen.
    void Remove();

    const EnemyDefinition& Definition() const { return definition; }
    const engine::Body& GetBody() const { return body; }
    double GetCurrentHealth() const { return currentHealth; }
    double GetCurrentArmor() const { return enemyCurrentArmor; }
    bool GetIsDead() const { return isDead; }
    bool GetIsBoss() const { return definition.isBoss; }
    bool GetIsUndead() const { return definition.isUndead; }
    bool IsEnemyWeakened() const { return isWeakened; }

    /// The final amount of a hit that cannot hurt it.
    engine::Event<double> onUndeadDamaged;
    engine::Event<> onRemoved;

private:
    bool CanFight() const;
    void StartAttack();
    void PerformAttack();
    engine::Routine AttackNum();
    void UpdateSlider();
    engine::Routine DieNumerator();

    const EnemyServices& services;
    EnemyDefinition definition;
    double currentHealth;
    double enemyCurrentArmor;
    double defenceDebuffFromSkill = 0;
    bool isDead = false;
    bool canAttack = true;
    bool isWeakened = false;
    std::vector<RewardStep> rewardSteps;
    std::size_t nextRewardStep = 0;

    engine::Body body;
    EnemyAnimator enemyAnimator;
    engine::Trigger<Hero> reach;
    engine::Collider<Enemy> collider;
    engine::Owner owner;
};
}

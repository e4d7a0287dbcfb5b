#pragma once

#include "shell/Context.h"
#include "world/Modes.h"
#include "world/Tags.h"
#include "world/hero/PlayerAnimations.h"

namespace world
{
class CharacterAnimator;
class PlayerHealth;

/// The hero's sword. He strikes whoever stands in reach before him, and winds up his skills.
class PlayerAttack
{
public:
    PlayerAttack(shell::Context& context, Tags& tags, const Modes& modes, const Hero& hero,
                 CharacterAnimator& characterAnimator, const PlayerHealth& playerHealth);

    void OnFirstOrSecondSkillUsed();
    void OnWeakenEnemySkillUsed();
    void UseNewSkill();

    bool IsNoEnemy() const { return enemy == nullptr; }
    /// 1 if the target stands right of the hero, -1 if left, otherwise 0.
    int isEnemyAtRightSide() const;

    engine::Event<> onWeakenSkillUsedEvent;

private:
    void Face(Enemy* target);
    void Attack();
    bool CanHit() const;
    void PerformAttack(int i);
    engine::Routine AttackNum();
    void PerformNewSkillAttack();
    engine::Routine weakenSkillUsed();
    void Begin(PlayerAnimations state);
    void ResetCanAttack();

    shell::Context& context;
    const Modes& modes;
    const Hero& hero;
    CharacterAnimator& characterAnimator;
    const PlayerHealth& playerHealth;
    bool canAttack = true;
    Enemy* enemy = nullptr;
    engine::Trigger<Enemy> reach;
    engine::Owner owner;
};
}

/*
 * Strikes at the enemy that the reach trigger has made the target. Staying in reach starts an
 * attack animation, the clip's own event deals the damage, and a cooldown counted from that blow
 * allows the next attack. Skills share the same lock, canAttack, so a swing cannot start on top of
 * them. Whatever cancels a running routine must also see to it that the lock is opened again.
 */
#include "world/hero/PlayerAttack.h"

#include "engine/stage/Stage.h"
#include "world/enemies/Enemy.h"
#include "world/hero/CharacterAnimator.h"
#include "world/hero/PlayerHealth.h"

namespace world
{
namespace
{
// Short enough that two enemies of a group never stand in it together.
constexpr engine::Span swordReach{1.3f, 2};
constexpr float windUpSeconds = 0.5f;
constexpr float followThroughSeconds = 0.15f;
}

PlayerAttack::PlayerAttack(shell::Context& context, Tags& tags, const Modes& modes, const Hero& hero,
                           CharacterAnimator& characterAnimator, const PlayerHealth& playerHealth)
    : context(context), modes(modes), hero(hero), characterAnimator(characterAnimator), playerHealth(playerHealth),
      reach(tags.enemy, hero.body, swordReach,
            {.onEnter = [this](Enemy& entering) { Face(&entering); },
             .onStay = [this](Enemy&) { Attack(); },
             .onLeave =
                 [this](Enemy&)
             {
                 // If others are still in reach, the last of them becomes the target; otherwise
                 // there is none.
                 const std::vector<Enemy*> remaining = reach.Inside();
                 Face(remaining.empty() ? nullptr : remaining.back());
             }}),
      owner(context.loop)
{
    owner.Listen(characterAnimator.onDamaging, [this](int i) { PerformAttack(i); });
    owner.Listen(characterAnimator.onNewSkillDamaging, [this] { PerformNewSkillAttack(); });
}

int PlayerAttack::isEnemyAtRightSide() const
{
    const float distance = enemy != nullptr ? enemy->GetBody().position.x - hero.X() : 0;
    // An enemy at 21.5 and a hero at 20 give 1 - 0 = 1; no target gives 0.
    return static_cast<int>(distance > 0) - static_cast<int>(distance < 0);
}

void PlayerAttack::Face(Enemy* target)
{
    // The cooldown of the last blow is dropped with the old target. As it can no longer open the
    // lock, ResetCanAttack does so at once.
    owner.StopAll();
    enemy = target;
    ResetCanAttack();
}

void PlayerAttack::Attack()
{
    // Called for as long as an enemy stays in reach, so these checks, not the caller, set the
    // pace.
    if (!canAttack || (enemy != nullptr && enemy->GetIsDead()) || playerHealth.GetIsDead() ||
        IsSkillAnimation(characterAnimator.GetCurrentAnimation()))
        return;
    Begin(context.random.Chance(0.5f) ? PlayerAnimations::Attack1 : PlayerAnimations::Attack2);
}

bool PlayerAttack::CanHit() const
{
    // An undead enemy can be hit only on the solo boss map.
    return enemy != nullptr && !playerHealth.GetIsDead() && (!enemy->GetIsUndead() || modes.isInSoloBossMap);
}

void PlayerAttack::PerformAttack(int i)
{
    // The target may have gone since the swing began, so it is checked again at the blow.
    if (!CanHit())
        return;
    const state::StatsManager& stats = context.stats;
    context.sound.PlayPlayerAttackSound(i);
    enemy->TakeDamage(stats.GetDamage().value, stats.GetArmorPen().value, false);
    owner.Start(AttackNum());
}

engine::Routine PlayerAttack::AttackNum()
{
    // Attack speed 2 waits 0.5 s from the blow, not from the start of the swing.
    co_await engine::Seconds{static_cast<float>(1 / context.stats.GetAttackSpeed().value)};
    canAttack = true;
}

void PlayerAttack::OnFirstOrSecondSkillUsed()
{
    Begin(PlayerAnimations::Buff);
    // Holds the lock for 0.5 + 0.15 = 0.65 s.
    owner.After(windUpSeconds + followThroughSeconds, [this] { ResetCanAttack(); });
}

void PlayerAttack::OnWeakenEnemySkillUsed()
{
    if (playerHealth.GetIsDead())
        return;
    // A cooldown still running would open the lock in the middle of the wind-up.
    owner.StopAll();
    Begin(PlayerAnimations::Cast2);
    owner.Start(weakenSkillUsed());
}

engine::Routine PlayerAttack::weakenSkillUsed()
{
    co_await engine::Seconds{windUpSeconds};
    context.sound.PlaySkillUsedSound(static_cast<int>(state::ActiveSkill::DebuffThem));
    // Raised half a second in, so the effect falls together with the gesture and not with the
    // button.
    onWeakenSkillUsedEvent.Raise();
    co_await engine::Seconds{followThroughSeconds};
    ResetCanAttack();
}

void PlayerAttack::UseNewSkill()
{
    if (!CanHit())
        return;
    owner.StopAll();
    // No timer here: the lock opens in PerformNewSkillAttack, when the clip reports its blow.
    Begin(PlayerAnimations::AttackDuelist);
}

void PlayerAttack::PerformNewSkillAttack()
{
    if (CanHit())
    {
        const state::StatsManager& stats = context.stats;
        // Multiplies normal damage: a factor of 3 with damage 100 deals 300.
        const double factor =
            stats.GetActiveSkillBonusValue(state::ActiveSkill::PhantomStrike, state::BonusKey::SkillDamage);
        context.stage.Play("phantom-strike", {enemy->GetBody().position.x, engine::groundLevel});
        enemy->TakeDamage(factor * stats.GetDamage().value, stats.GetArmorPen().value, true);
    }
    // Also after a blow at nothing, or the skill's state would hold him in place for good.
    ResetCanAttack();
}

void PlayerAttack::Begin(PlayerAnimations state)
{
    canAttack = false;
    // The lock closes even for a dead hero, but his animation is left alone, so that nothing
    // replaces his death.
    if (!playerHealth.GetIsDead())
        characterAnimator.ChangeAnimation(state);
}

void PlayerAttack::ResetCanAttack()
{
    Begin(PlayerAnimations::Idle);
    // Must follow Begin, which closes the lock.
    canAttack = true;
}
}

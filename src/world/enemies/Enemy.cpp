/*
 * Runs one enemy's fight, from the blows it takes and deals to its death and removal. While the
 * hero stays in reach, StartAttack begins an animation; the animation's damaging event calls
 * PerformAttack, and a pause then frees the next attack. TakeDamage works through miss, armor and
 * critical hit, and calls Die when health runs out. Death pays its rewards in timed steps, and
 * Remove settles those still open. The flags isDead and body.isActive guard these paths.
 */
#include "world/enemies/Enemy.h"

#include "world/HitEffects.h"
#include "world/hero/CameraFollow.h"
#include "world/hero/PlayerHealth.h"

namespace world
{
namespace
{
constexpr double armoredShare = 0.6;
constexpr double criticalFactor = 2;
constexpr float armorNumberHeight = 1.5f;
constexpr float halfWidth = 0.8f;
constexpr float largeHalfWidth = 1.8f;
// A little more than the hero's, so that it reaches him wherever he stops to fight.
constexpr float armLength = 1.7f;

// The margin is added on both sides: an ordinary enemy collides within 0.8 of its centre and
// reaches 2.5, a large one 1.8 and 3.5.
engine::Span Extent(const EnemyDefinition& enemy, float margin = 0)
{
    const float half = (enemy.IsLarge() ? largeHalfWidth : halfWidth) + margin;
    return {-half, half};
}
}

Enemy::Enemy(const EnemyServices& services, EnemyDefinition modified, engine::Vec2 position, float facingDirection)
    : services(services), definition(std::move(modified)), currentHealth(definition.maxHealth),
      enemyCurrentArmor(definition.enemyMaxArmor), body{.position = position, .facing = facingDirection},
      enemyAnimator(services.context.stage, body, definition),
      reach(services.tags.player, body, Extent(definition, armLength), {.onStay = [this](Hero&) { StartAttack(); }}),
      collider(services.tags.enemy, *this, body, Extent(definition)), owner(services.context.loop)
{
    // The blow lands when the animation says so, not when the attack starts.
    enemyAnimator.onDamaging.Subscribe([this] { PerformAttack(); });
}

void Enemy::TakeDamage(double takenDamage, double takenArmorDamage, bool isFromSkill)
{
    // A dungeon boss cannot be hurt once the visit has ended, for instance when time has run out.
    if (isDead || !body.isActive || (definition.isDungeonBoss && !services.modes.isInDungeon))
        return;
    state::StatsManager& stats = services.context.stats;
    engine::Random& random = services.context.random;
    engine::Stage& stage = services.context.stage;

    // Both enhancements are used up before the roll for a miss, so a missed blow costs them too.
    stats.UseEnhancement(state::EnhancementType::damage, -1);
    stats.UseEnhancement(state::EnhancementType::armorpen, -1);
    // The chance is in percent: at 15, a roll of 0.85 or more misses. Blows from skills skip the
    // roll.
    if (!isFromSkill && random.Value() >= 1 - definition.absorbChance / 100)
    {
        ShowMiss(stage, body.position);
        return;
    }

    double amount = (1 + defenceDebuffFromSkill) * takenDamage;
    // Whatever armor is left cuts the whole blow to 60 percent, even if the blow breaks it. With 5
    // armor, a blow of 100 damage and 8 armor damage deals 60 and leaves -3; the next one deals
    // its full 100.
    if (enemyCurrentArmor > 0)
    {
        enemyCurrentArmor -= takenArmorDamage;
        ShowArmorNumber(stage, body.position + engine::Vec2{0, armorNumberHeight}, body.facing, takenArmorDamage);
        amount *= armoredShare;
    }
    HitNumber number = isFromSkill ? HitNumber::Skill : HitNumber::Plain;
    if (random.Value() > 1 - stats.GetCritChance())
    {
        amount *= stats.GetCritDamageBonus();
        stats.IncreaseQuestCount(state::CampaignQuest::CriticalHits, 1);
        number = isFromSkill ? HitNumber::CriticalSkill : HitNumber::Critical;
    }
    ShowHitNumber(stage, body.position, number, amount);
    enemyAnimator.InstantiateTakeDamageObject(stats.isSkillActive(state::ActiveSkill::BurningSword));
    // An undead enemy only reports the damage. It loses no health here, sets no damage record and
    // cannot die from the blow.
    if (definition.isUndead)
    {
        onUndeadDamaged.Raise(amount);
        return;
    }

    currentHealth -= amount;
    UpdateSlider();
    if (amount > stats.GetMaxDamageDealt())
        stats.SetMaxDamageDealt(amount);
    if (currentHealth <= 0)
        Die();
}

void Enemy::OnDebuffedFromSkill()
{
    const auto bonus = [this](state::BonusKey key)
    { return services.context.stats.GetActiveSkillBonusValue(state::ActiveSkill::DebuffThem, key); };
    isWeakened = true;
    definition.damage -= definition.damage * bonus(state::BonusKey::EnemyDamage);
    // Takes a share of the health that is left, not of the maximum. A share below 1 therefore
    // cannot kill, and no check for death follows.
    currentHealth -= currentHealth * bonus(state::BonusKey::EnemyHealth);
    defenceDebuffFromSkill = bonus(state::BonusKey::EnemyDefence);
    UpdateSlider();
    if (!isDead)
        enemyAnimator.MarkWeakened();
}

void Enemy::Die()
{
    if (!isDead && body.isActive)
        owner.Start(DieNumerator());
}

void Enemy::Remove()
{
    body.isActive = false;
    owner.StopAll();
    // Pays at once, without the show, the steps that the death routine has not reached, so an
    // early removal loses no reward. Steps exist only after a death, so an enemy removed alive
    // pays nothing.
    while (nextRewardStep < rewardSteps.size())
        if (const RewardStep& step = rewardSteps[nextRewardStep++]; step.pay)
            step.pay();
    onRemoved.Raise();
}

// Asked when an attack starts and again when it lands, since either side may die in between.
bool Enemy::CanFight() const
{
    return !isDead && body.isActive && !definition.isUndead && !services.playerHealth.GetIsDead();
}

void Enemy::StartAttack()
{
    if (!canAttack || !CanFight())
        return;
    enemyAnimator.ChangeAnimation(EnemyAnimation::Attack);
    // Stays false until AttackNum has waited out the pause, though the trigger keeps calling while
    // the hero is in reach.
    canAttack = false;
}

void Enemy::PerformAttack()
{
    if (!CanFight())
        return;
    // The chance is in percent, and a critical blow doubles the damage: 30 becomes 60.
    const bool isCrit = services.context.random.Chance(definition.critChance / 100);
    services.playerHealth.TakeDamage(isCrit ? criticalFactor * definition.damage : definition.damage, isCrit);
    owner.Start(AttackNum());
}

engine::Routine Enemy::AttackNum()
{
    // A speed of 2 gives a pause of half a second, counted from the blow rather than from the
    // start of its animation.
    co_await engine::Seconds{static_cast<float>(1 / definition.attackSpeed)};
    canAttack = true;
}

void Enemy::UpdateSlider()
{
    const double armor = definition.enemyMaxArmor;
    // An enemy without armor gets an empty bar instead of a division by zero.
    enemyAnimator.SetBars(currentHealth / definition.maxHealth, armor > 0 ? enemyCurrentArmor / armor : 0);
}

engine::Routine Enemy::DieNumerator()
{
    services.cameraFollow.StartShake(definition.isInfiniteRunEnemy);
    collider.isEnabled = false;
    // Set before the first wait, so that further blows and a second Die are turned away while the
    // body fades.
    isDead = true;
    enemyAnimator.Fall();
    owner.On(engine::Phase::LateUpdate,
             [this, fellAt = owner.Time()](float) { enemyAnimator.Fade(static_cast<float>(owner.Time() - fellAt)); });

    rewardSteps = services.killRewards.Pay(definition, body.position);
    while (nextRewardStep < rewardSteps.size())
    {
        const RewardStep& step = rewardSteps[nextRewardStep];
        if (step.delay > 0)
            co_await engine::Seconds{step.delay};
        // Counted after the wait, so that Remove still pays a step that is waiting, and before the
        // payment, so that no step is paid twice.
        ++nextRewardStep;
        if (step.pay)
            step.pay();
        if (step.show)
            step.show();
    }
    Remove();
}
}

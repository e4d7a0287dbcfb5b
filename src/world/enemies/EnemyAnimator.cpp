/*
 * Draws one enemy: a figure, a health bar, an armour bar and, once weakened, a mark.
 * `ChangeAnimation` picks the clips, and the attack clip's "OnDamaging" event goes out again as
 * `onDamaging`, so the animation decides when a blow lands. The body and the definition are used
 * by reference and must outlive this object. `Fade` only turns the caller's seconds into an
 * opacity, so the caller has to keep calling it after `Fall`.
 */
#include "world/enemies/EnemyAnimator.h"

#include "engine/stage/Stage.h"
#include "world/HitEffects.h"

namespace world
{
namespace
{
constexpr float idleTimeScale = 1.5f;
constexpr float actionTimeScale = 2.5f;
constexpr float barGap = 0.32f;
constexpr float fadeStart = 0.16f;
constexpr float fadeSeconds = 0.22f;
}

EnemyAnimator::EnemyAnimator(engine::Stage& stage, const engine::Body& body, const EnemyDefinition& definition)
    : stage(stage), definition(definition), figure(stage, body, engine::Layer::Enemies, definition.look),
      sliderHealth(stage, body, {0xEE5049}), sliderArmor(stage, body, {0x4FC0F5})
{
    sliderHealth.offset.y = figure.Height() + barGap;
    sliderHealth.isVisible = !definition.isUndead;
    sliderArmor.offset.y = sliderHealth.offset.y + barGap;
    sliderArmor.isVisible = definition.enemyMaxArmor > 0;
    if (definition.IsLarge())
        sliderHealth.width = sliderArmor.width = 3;

    figure.animator.onEvent.Subscribe(
        [this](std::string_view event, std::string_view /*clip*/)
        {
            if (event == "OnDamaging")
                onDamaging.Raise();
        });
    // Must be playing before it is moved on below. An enemy at x = 30 skips 11.1 mod 1.6 = 1.5,
    // its neighbour at 32.5 skips 0.825.
    ChangeAnimation(EnemyAnimation::Idle);
    // Each starts at another point of its breath, or a group would move as one.
    figure.animator.Advance(std::fmod(std::abs(body.position.x) * 0.37f, 1.6f));
}

void EnemyAnimator::ChangeAnimation(EnemyAnimation animation)
{
    engine::Animator& animator = figure.animator;
    switch (animation)
    {
    case EnemyAnimation::Idle: animator.Play("Side_Idle", true, idleTimeScale); break;
    case EnemyAnimation::Death: animator.Play("Side_Death", false, actionTimeScale); break;
    case EnemyAnimation::Hurt: animator.Play("Side_Hurt", false, actionTimeScale); break;
    case EnemyAnimation::Attack:
        // A faster attacker also reaches its blow sooner: at 2 attacks a second the clip runs at 5
        // times its speed.
        animator.Play("Side_Attack", false, static_cast<float>(definition.attackSpeed) * actionTimeScale);
        break;
    }
}

void EnemyAnimator::SetBars(double health, double armor)
{
    // A NaN, as from 0 / 0, fails the test and gives an empty bar; a plain clamp would let it
    // through.
    const auto share = [](double value) { return value > 0 ? static_cast<float>(std::min(value, 1.0)) : 0; };
    sliderHealth.value = share(health);
    sliderArmor.value = share(armor);
}

void EnemyAnimator::MarkWeakened()
{
    weakenedMark.emplace(stage, figure.body, engine::Layer::Overlay, "icons/weakened");
    weakenedMark->offset.y = std::max(definition.isBoss ? 5.0f : 3.0f, sliderArmor.offset.y + 0.5f);
    weakenedMark->scale = 0.65f;
    weakenedMark->bob = 0.08f;
    stage.Play("weakened", Middle());
}

void EnemyAnimator::InstantiateTakeDamageObject(bool isSwordBurning)
{
    figure.Flash();
    const float towardsHero = figure.body.facing * (definition.IsLarge() ? 1.1f : 0.5f);
    PlayHitSparks(stage, Middle() + engine::Vec2{towardsHero, 0}, isSwordBurning);
}

void EnemyAnimator::Fall()
{
    sliderHealth.isVisible = sliderArmor.isVisible = false;
    weakenedMark.reset();
    ChangeAnimation(EnemyAnimation::Death);
    stage.Play(definition.IsLarge() ? "boss-slain" : "slain", Middle());
}

void EnemyAnimator::Fade(float secondsSinceFall)
{
    const float seconds = definition.IsLarge() ? 2 * fadeSeconds : fadeSeconds;
    // A small enemy is opaque until 0.16, half gone at 0.27 and invisible from 0.38; a large one
    // takes until 0.6.
    figure.opacity = std::clamp(1 - (secondsSinceFall - fadeStart) / seconds, 0.0f, 1.0f);
}

engine::Vec2 EnemyAnimator::Middle() const
{
    return {figure.body.position.x, engine::groundLevel + std::min(figure.Height() * 0.6f, 2.0f)};
}
}

/*
 * Plays the clip that fits the hero's state and the job of the gear he wears, and passes the
 * clip's blow on as an event of its own. Damage is thus timed by the animation rather than by the
 * moment at which the attack began.
 */
#include "world/hero/CharacterAnimator.h"

namespace world
{
using enum PlayerAnimations;

CharacterAnimator::CharacterAnimator(shell::Context& context, Hero& hero)
    : stats(context.stats), hero(hero), owner(context.loop)
{
    owner.Listen(hero.figure.animator.onEvent,
                 [this](std::string_view event, std::string_view clip) { OnEventAnimation(event, clip); });
    ChangeAnimation(Idle);
}

void CharacterAnimator::ChangeAnimation(PlayerAnimations state)
{
    animationToPlay = state;
    AnimationManager();
}

void CharacterAnimator::AnimationManager()
{
    const Jobs job = hero.gearEquipper.Worn().job;
    // The job is looked up at each start, so a change of gear shows only from the next
    // ChangeAnimation on.
    hero.figure.animator.Play(JobsAnimations(job, animationToPlay), IsLooping(animationToPlay), TimeScale());
    // Between two blows he breathes, although his state stays the attack.
    if (IsPlainAttack(animationToPlay))
        hero.figure.animator.ThenLoop(JobsAnimations(job, Idle));
}

float CharacterAnimator::TimeScale() const
{
    constexpr double naturalRunSpeed = 3;
    if (IsPlainAttack(animationToPlay))
        return static_cast<float>(stats.GetAttackSpeed().value);
    // Move speed 6 plays the run at 6 / 3 = 2 times its natural pace.
    if (animationToPlay == Run || animationToPlay == Run2)
        return static_cast<float>(stats.GetMoveSpeed().value / naturalRunSpeed);
    return 1;
}

void CharacterAnimator::OnEventAnimation(std::string_view event, std::string_view clip) const
{
    if (event != damagingEvent)
        return;
    // The name of the clip decides, not animationToPlay, which may have moved on since the clip
    // started.
    if (clip == JobsAnimations(Jobs::Warrior, Attack1))
        onDamaging.Raise(0);
    else if (clip == JobsAnimations(Jobs::Warrior, Attack2))
        onDamaging.Raise(1);
    else if (clip == JobsAnimations(Jobs::Warrior, AttackDuelist))
        onNewSkillDamaging.Raise();
}
}

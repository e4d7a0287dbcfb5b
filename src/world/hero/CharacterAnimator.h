#pragma once

#include "world/hero/Hero.h"

namespace world
{
/// Plays the hero's animation states and tells when a clip reaches its blow.
class CharacterAnimator
{
public:
    CharacterAnimator(shell::Context& context, Hero& hero);

    /// Starts from the beginning, also if that state is playing already.
    void ChangeAnimation(PlayerAnimations state);
    PlayerAnimations GetCurrentAnimation() const { return animationToPlay; }

    void Flip(float direction) { hero.body.facing = direction; }
    bool IsFacingRight() const { return hero.body.facing >= 0; }

    /// 0 for the first attack and 1 for the second.
    engine::Event<int> onDamaging;
    engine::Event<> onNewSkillDamaging;

private:
    void AnimationManager();
    float TimeScale() const;
    void OnEventAnimation(std::string_view event, std::string_view clip) const;

    const state::StatsManager& stats;
    Hero& hero;
    PlayerAnimations animationToPlay = PlayerAnimations::Idle;
    engine::Owner owner;
};
}

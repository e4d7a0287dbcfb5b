#pragma once

#include <string_view>

/// The animation states of the hero's skeleton, for the hero and the arena's fighters.
namespace world
{
enum class PlayerAnimations
{
    Idle,
    Walk,
    Attack1,
    Death,
    FullJump,
    Jump1,
    Jump2,
    Jump3,
    Hurt,
    Run,
    Attack2,
    Special,
    Buff,
    Run2,
    AttackDuelist,
    Fly,
    Cast2
};

enum class Jobs
{
    Warrior,
    Archer,
    Elementalist,
    Duelist
};

inline constexpr const char* heroSkeleton = "hero";
/// Raised by an attack's clip when its blow lands.
inline constexpr std::string_view damagingEvent = "OnDamaging";

/// The name of the state's clip; empty if the job has none for it.
std::string_view JobsAnimations(Jobs job, PlayerAnimations state);

constexpr bool IsPlainAttack(PlayerAnimations state)
{
    return state == PlayerAnimations::Attack1 || state == PlayerAnimations::Attack2;
}

constexpr bool IsSkillAnimation(PlayerAnimations state)
{
    return state == PlayerAnimations::AttackDuelist || state == PlayerAnimations::Buff ||
           state == PlayerAnimations::Cast2;
}

constexpr bool IsLooping(PlayerAnimations state)
{
    return !IsPlainAttack(state) && !IsSkillAnimation(state) && state != PlayerAnimations::Death;
}
}

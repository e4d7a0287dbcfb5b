#pragma once

#include "engine/stage/Actors.h"
#include "world/enemies/EnemyDefinition.h"

namespace world
{
enum class EnemyAnimation
{
    Idle,
    Attack,
    Hurt,
    Death
};

/// All that is seen of an enemy: its figure, its two bars and the mark of the weaken skill.
class EnemyAnimator
{
public:
    EnemyAnimator(engine::Stage& stage, const engine::Body& body, const EnemyDefinition& definition);

    void ChangeAnimation(EnemyAnimation animation);

    /// Both from 0 to 1.
    void SetBars(double health, double armor);
    void MarkWeakened();

    /// Flashes and throws sparks, which are larger and orange from a burning sword.
    void InstantiateTakeDamageObject(bool isSwordBurning);

    /// Hides the bars and plays the death, which `Fade` then takes away.
    void Fall();
    void Fade(float secondsSinceFall);

    /// The attack clip has reached its blow.
    engine::Event<> onDamaging;

private:
    engine::Vec2 Middle() const;

    engine::Stage& stage;
    const EnemyDefinition& definition;
    engine::Figure figure;
    engine::Meter sliderHealth;
    engine::Meter sliderArmor;
    std::optional<engine::Prop> weakenedMark;
};
}

#pragma once

#include "engine/core/Owner.h"
#include "shell/Context.h"
#include "shell/widgets/Window.h"

namespace world
{
class Banners;
class CharacterAnimator;
class Hero;

/// The hero's health, his death and the screen that revives him.
class PlayerHealth
{
public:
    PlayerHealth(shell::Context& context, Hero& hero, CharacterAnimator& characterAnimator, Banners& banners);

    void SetMaxHealth();
    /// Heals with sound and sparkle, unless there is nothing to heal.
    void SetMaxHealthOnTrigger();
    void TakeDamage(double value, bool isCrit);
    void Die();
    /// Heals him and takes him to town.
    void Revive();
    void ReviveInPlace();

    void GoTownWithBossSlayed();
    /// For when he has left the boss's map by another way.
    void CancelGoTown();

    double GetCurrentHealth() const { return currentHealth; }
    bool GetIsDead() const { return isDead; }

    engine::Event<> onHealthUpdated;
    engine::Event<> onInfiniteRunDeath;
    engine::Event<> onTownRequested;

private:
    engine::Routine DieNum();

    shell::Context& context;
    Hero& hero;
    CharacterAnimator& characterAnimator;
    Banners& banners;
    double currentHealth = 0;
    bool isDead = false;
    std::optional<engine::RoutineId> wayToTown;

    shell::Window deathUIBackground{context.root, "death", context.sound};
    shell::Label deathUIDescription{deathUIBackground, "deathDescription"};
    shell::Button reviveButton{deathUIBackground, "revive", [this] { Revive(); }, shell::ButtonColor::Green};
    engine::Owner owner{context.loop};
};
}

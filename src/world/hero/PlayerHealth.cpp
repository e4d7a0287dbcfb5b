/*
 * Keeps the hero's current health and runs what follows when it reaches zero. Health changes raise
 * onHealthUpdated, which the constructor ties to the status display. A fatal hit goes from
 * TakeDamage through Die to the DieNum routine, which either reports an infinite run death or
 * takes coins and, a second later, opens the death window. Reviving refills the health and clears
 * isDead, the flag that DieNum looks at again after its wait.
 */
#include "world/hero/PlayerHealth.h"

#include "engine/stage/Stage.h"
#include "engine/text/FormatNumber.h"
#include "world/Banners.h"
#include "world/HitEffects.h"
#include "world/hero/CharacterAnimator.h"

namespace world
{
PlayerHealth::PlayerHealth(shell::Context& context, Hero& hero, CharacterAnimator& characterAnimator, Banners& banners)
    : context(context), hero(hero), characterAnimator(characterAnimator), banners(banners)
{
    // Subscribed before SetMaxHealth below, so that the first value already reaches the display.
    onHealthUpdated.Subscribe([this] { this->context.ui.status.SetCurrentHealth(currentHealth); });
    deathUIDescription.SetIcon("icons/coin");
    SetMaxHealth();
}

void PlayerHealth::SetMaxHealth()
{
    currentHealth = context.stats.GetMaxHealth().value;
    onHealthUpdated.Raise();
}

void PlayerHealth::SetMaxHealthOnTrigger()
{
    if (currentHealth == context.stats.GetMaxHealth().value)
        return;
    context.sound.PlayPlayerHealSound();
    context.stage.Play("heal", hero.body.position);
    SetMaxHealth();
}

void PlayerHealth::TakeDamage(double value, bool isCrit)
{
    // Armor can cancel a hit but never turn it into healing: a hit of 20 against 30 armor counts
    // as 0. The number is still shown then, without the flash.
    value = std::max(value - context.stats.GetArmor().value, 0.0);
    currentHealth -= value;
    ShowHitNumber(context.stage, hero.body.position, isCrit ? HitNumber::CriticalTaken : HitNumber::Taken, value);
    if (value > 0)
        hero.figure.Flash();
    onHealthUpdated.Raise();
    if (currentHealth <= 0)
        Die();
}

void PlayerHealth::Die()
{
    if (!isDead)
        owner.Start(DieNum());
}

engine::Routine PlayerHealth::DieNum()
{
    context.sound.PlayPlayerDeathSound();
    isDead = true;
    characterAnimator.ChangeAnimation(PlayerAnimations::Death);
    if (context.stats.GetSurroundings().inInfiniteRunMap)
    {
        onInfiniteRunDeath.Raise();
        co_return;
    }

    // Worked out once, before the coins change, so that the window can name the same sum a second
    // later: 1000 coins give 500.
    const double half = context.stats.GetCoin() * 0.5;
    context.stats.SetCoin(-half);
    co_await engine::Seconds{1};
    // He may have been revived during the wait, and the window must not open over a living hero.
    if (!isDead)
        co_return;
    deathUIBackground.PopUp();
    deathUIDescription.SetText("You die and lost <sprite=0><color=yellow>" + engine::GetNumberFormat(half) +
                               " coins.</color>");
}

void PlayerHealth::Revive()
{
    ReviveInPlace();
    onTownRequested.Raise();
}

void PlayerHealth::ReviveInPlace()
{
    SetMaxHealth();
    isDead = false;
    deathUIBackground.Hide();
}

void PlayerHealth::GoTownWithBossSlayed()
{
    banners.Announce("You slayed a boss!");
    // Only the latest trip's id is kept, so a trip still pending is stopped before a new one
    // replaces it.
    CancelGoTown();
    wayToTown = owner.After(bannerSeconds, [this] { onTownRequested.Raise(); });
}

void PlayerHealth::CancelGoTown()
{
    // The exchange empties wayToTown as it reads it, so a repeated call finds nothing to stop.
    if (const auto routine = std::exchange(wayToTown, std::nullopt))
        owner.Stop(*routine);
}
}

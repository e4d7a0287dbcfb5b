/*
 * Walks the hero back and forth by himself while switched on, and keeps the HUD button, the panel
 * and the tutorial hand in step with that. Each update moves him in the remembered direction, and
 * the ends of the map reverse it. Switching goes through SetActive, which also stops him and
 * refreshes both displays.
 */
#include "world/hero/PlayerAutoFarm.h"

#include "world/hero/PlayerMovement.h"
#include "world/maps/MapEnds.h"

namespace world
{
using shell::ButtonColor;

PlayerAutoFarm::PlayerAutoFarm(shell::Context& context, PlayerMovement& playerMovement, MapEnds& mapEnds)
    : context(context), playerMovement(playerMovement)
{
    UpdateUI();
    CheckAutoFarmTutorialHand();
    owner.Listen(context.stats.onLevelUp, [this] { CheckAutoFarmTutorialHand(); });
    // False is left: he turns back at the right end, and at the left end the other way round.
    owner.Listen(mapEnds.onRightEnd, [this] { Head(false); });
    owner.Listen(mapEnds.onLeftEnd, [this] { Head(true); });
    owner.On(engine::Phase::Update, [this](float) { Head(isMovingRight); });
}

void PlayerAutoFarm::ActivateAutoFarm()
{
    // Below the level the press is ignored altogether, without sound or event.
    if (context.stats.GetLevel() < requiredLevel)
        return;
    context.stats.SetIsAutoFarmUsedOnceToTrue();
    SetActive(!isAutoFarmActive);
    context.sound.PlayButtonSound();
    onSwitched.Raise();
}

void PlayerAutoFarm::StopAutoFarmOnMapChange()
{
    // Without this check every change of map would also send a hero who is not auto-farming to
    // idle.
    if (isAutoFarmActive)
        SetActive(false);
}

double PlayerAutoFarm::GetAutoFarmBonus() const
{
    constexpr double shareWithoutPet = 0.5;
    // Without the pet a reward of 80 becomes 40 while auto-farm runs; in all other cases the
    // factor is 1.
    return isAutoFarmActive && !context.stats.GetAutoFarmPet().isPetOpen ? shareWithoutPet : 1;
}

void PlayerAutoFarm::OpenAutoFarmUI()
{
    autoFarmBackground.Open();
    // The constructor fills in only the HUD button, so the panel gets its texts and colors here,
    // with the level and pet of the moment.
    UpdateAutoFarmUI();
    context.stats.SetIsAutoFarmClickedTutorialToTrue();
    // Comes after the flag is set, so that the hand disappears as the panel opens.
    CheckAutoFarmTutorialHand();
}

void PlayerAutoFarm::CloseAutoFarmUI()
{
    autoFarmBackground.Close();
}

void PlayerAutoFarm::SetActive(bool isActive)
{
    isAutoFarmActive = isActive;
    // Every start heads right, whichever way the last run ended.
    isMovingRight = true;
    playerMovement.ReturnToIdle();
    UpdateUI();
    UpdateAutoFarmUI();
}

// A turn takes effect within the physics step: in one long frame a fast hero would otherwise run on into the boss.
void PlayerAutoFarm::Head(bool isRight)
{
    // Kept even while auto-farm is off, but SetActive overwrites it before the next run.
    isMovingRight = isRight;
    if (isAutoFarmActive)
        playerMovement.Move(isMovingRight);
}

void PlayerAutoFarm::UpdateUI()
{
    hudButton.SetSelected(isAutoFarmActive);
    hudButton.SetColor(isAutoFarmActive ? ButtonColor::Green : ButtonColor::DarkGrey);
    hudButton.SetText(isAutoFarmActive ? "On" : "Off");
}

void PlayerAutoFarm::UpdateAutoFarmUI()
{
    batterySaverButton.Show(isAutoFarmActive);
    autoFarmActiveObject.Show(isAutoFarmActive);
    const bool canStart = context.stats.GetLevel() >= requiredLevel;
    // Running is tested first, so "Stop" is offered whatever the level.
    autoFarmButton.SetText(isAutoFarmActive ? "Stop" : canStart ? "Start" : "Need Level 5");
    autoFarmButton.SetColor(isAutoFarmActive ? ButtonColor::Red
                            : canStart       ? ButtonColor::Green
                                             : ButtonColor::LightGrey);
    // The percentages are written out; they must change together with the share in
    // GetAutoFarmBonus.
    infoText.SetText(
        context.stats.GetAutoFarmPet().isPetOpen
            ? "You own the pet <color=green>Frostbite</color>, your coin and experience drops from enemies while "
              "auto-hunting are now not reduced and <color=green>%100.</color>"
            : "Because you do not own the pet <color=green>Frostbite</color>, your coin and experience drops from "
              "enemies while auto-hunting are reduced to <color=red>%50.</color> Get the "
              "<color=green>Frostbite</color> for full drops.");
}

void PlayerAutoFarm::CheckAutoFarmTutorialHand()
{
    // Shows from the required level on until the panel has been opened once. Checked at
    // construction, at each level-up and on opening.
    tutorialHand.Show(context.stats.GetLevel() >= requiredLevel && !context.stats.GetIsAutoFarmClickedTutorial());
}
}

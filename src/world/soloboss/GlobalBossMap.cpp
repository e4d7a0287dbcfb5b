/*
 * Runs the solo boss from the HUD button to the stored score. One routine refreshes the rest timer
 * every second for as long as the object lives; another counts down a single fight and then sends
 * the total. The answer opens either the completed screen or the error screen, from which the
 * player can retry or leave for town. The flag in Modes marks a running fight: it lets damage
 * count and keeps a second fight from starting.
 */
#include "world/soloboss/GlobalBossMap.h"

#include "engine/text/FormatNumber.h"
#include "net/API.h"
#include "net/CurrentTime.h"
#include "shell/Context.h"
#include "shell/analytics/AnalyticsManager.h"
#include "world/Modes.h"
#include "world/enemies/EnemyDefinition.h"
#include "world/maps/MapsUI.h"

namespace world
{
namespace
{
using shell::ButtonColor;
using shell::Initially;

constexpr int fightSeconds = 60;
constexpr engine::Color readyColor{0x00FF00};
constexpr engine::Color restingColor{0xFFFFFF};
}

GlobalBossMap::GlobalBossMap(shell::Context& context, shell::AnalyticsManager& analytics, Modes& modes, MapsUI& mapsUI,
                             const EnemyDefinition& boss)
    : context(context), analytics(analytics), modes(modes), mapsUI(mapsUI),
      hudButton(
          context.ui.gameNormalUIHolderSecond, "soloBossButton", [this] { OpenSoloBossEnterUI(); }, ButtonColor::Red),
      timerText(context.ui.globalBossUIHolder, "soloBossTimer"),
      damageText(context.ui.globalBossUIHolder, "soloBossDamage"),
      soloBossEnterUI(context.root, "soloBoss", context.sound),
      soloBossCompletedScreen(context.root, "soloBossCompleted", Initially::Hidden),
      soloBossErrorScreen(context.root, "soloBossError", Initially::Hidden), owner(context.loop)
{
    hudButton.SetIcon("icons/solo-boss");
    portrait.SetFigure(boss.look.skeleton, boss.look.skins);
    nameText.SetText(boss.enemyName);
    // Started last, when the widgets it updates and the owner that runs it are all built.
    owner.Start(UpdateDownTimer());
}

void GlobalBossMap::OpenSoloBossEnterUI()
{
    // Counted before the name check, so taps that end in the request for a name are included.
    analytics.Aggregate(shell::Counter::soloBossOpened);
    context.sound.PlayButtonSound();
    if (!context.stats.GetIsUsernameChosen())
    {
        onUsernameNeeded.Raise();
        return;
    }
    soloBossEnterUI.PopUp();
    // Refreshes the button at once instead of leaving it stale until the routine's next pass, up
    // to a second later.
    CheckTimer();
}

void GlobalBossMap::CloseSoloBossEnterUI()
{
    soloBossEnterUI.Close();
}

bool GlobalBossMap::canEnter() const
{
    return context.stats.GetSoloBossNextAttackTime() <= context.clock.GetCurrentTime();
}

bool GlobalBossMap::GetInMap() const
{
    return modes.isInSoloBossMap;
}

void GlobalBossMap::AddDamage(double damage)
{
    // Also freezes the total after the fight, so late hits cannot change what is sent or shown.
    if (!GetInMap())
        return;
    damageDealt += damage;
    damageText.Pulse();
    UpdateDamageText();
}

engine::Routine GlobalBossMap::UpdateDownTimer()
{
    while (true)
    {
        CheckTimer();
        co_await engine::Seconds{1};
    }
}

void GlobalBossMap::CheckTimer()
{
    const bool isReady = canEnter();
    hudButton.SetText(isReady ? "Ready" : context.clock.GetTimeDiffString(context.stats.GetSoloBossNextAttackTime()));
    hudButton.SetTextColor(isReady ? readyColor : restingColor);
    // Copies the text just set on the HUD button, so that one has to be set first.
    enterButton.SetText(isReady ? "Enter" : hudButton.Text());
    enterButton.SetOffered(isReady, ButtonColor::Green);
}

void GlobalBossMap::SendEnterGlobalSoloMapRequest()
{
    // The boss counts as rested during the whole fight, because the rest starts only with a stored
    // score. Without the second test another tap would start a second countdown, and the two would
    // take two seconds off every second.
    if (canEnter() && !GetInMap())
        EnterSoloGlobalBossMap();
}

void GlobalBossMap::EnterSoloGlobalBossMap()
{
    context.sound.PlayButtonSound();
    mapsUI.ChangeToSoloGlobaBossMap();
    // Cleared before the flag is set, so the first hit adds to zero.
    damageDealt = 0;
    modes.isInSoloBossMap = true;
    secondsLeft = fightSeconds;
    UpdateTimerText();
    UpdateDamageText();
    soloBossEnterUI.Hide();
    owner.Start(EnterMapNum());
}

engine::Routine GlobalBossMap::EnterMapNum()
{
    // Starting from 60 it waits sixty times and shows 59 down to 0 before it ends.
    while (secondsLeft > 0)
    {
        co_await engine::Seconds{1};
        --secondsLeft;
        UpdateTimerText();
    }
    // Cleared before sending, so the total stands still while the request is under way.
    modes.isInSoloBossMap = false;
    SendScore(false);
}

// The flag decides only whether a button sound is played: the end of a fight passes false, the
// retry button true.
void GlobalBossMap::SendScore(bool sentByButton)
{
    if (sentByButton)
        context.sound.PlayButtonSound();
    context.ui.OpenLoading(true);
    owner.Start(context.api.SendSoloLeaderboardBossData(
        context.stats.GetUID(), damageDealt, [this](bool success, const std::string&) { OnScoreSent(success); }));
}

void GlobalBossMap::OnScoreSent(bool success)
{
    context.ui.OpenLoading(false);
    // Also hides the error of an earlier attempt once a retry succeeds.
    soloBossErrorScreen.Show(!success);
    context.sound.PlayScreenPopUpSound();
    if (!success)
        return;

    soloBossCompletedScreen.Show();
    completedDamageText.SetText("You did <color=green>" + engine::GetNumberFormat(damageDealt) +
                                "</color> damage to the boss!");
    // A failed send returns before this, so a player who gives up finds the boss still ready.
    context.stats.IncreaseSoloBossAttackTimer();
    onScoreStored.Raise();
}

void GlobalBossMap::GoTownButton()
{
    // Both result screens lead here, so both are hidden whichever was open.
    soloBossCompletedScreen.Hide();
    soloBossErrorScreen.Hide();
    context.sound.PlayButtonSound();
    mapsUI.ChangeMap(townMap);
    onLeftForTown.Raise();
}

void GlobalBossMap::UpdateTimerText()
{
    timerText.SetText(std::to_string(secondsLeft));
}

void GlobalBossMap::UpdateDamageText()
{
    damageText.SetText("Total damage dealt: " + engine::GetNumberFormat(damageDealt));
}
}

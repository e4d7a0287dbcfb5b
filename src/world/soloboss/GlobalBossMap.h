#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Window.h"

namespace shell
{
class AnalyticsManager;
struct Context;
}

namespace world
{
struct EnemyDefinition;
class MapsUI;
struct Modes;

/// The solo boss: for one minute every hit on a boss who cannot fall adds to a total, which then goes to the server as
/// the player's score. The boss rests for four hours, but only once a score has been stored.
class GlobalBossMap
{
public:
    GlobalBossMap(shell::Context& context, shell::AnalyticsManager& analytics, Modes& modes, MapsUI& mapsUI,
                  const EnemyDefinition& boss);

    void OpenSoloBossEnterUI();
    void CloseSoloBossEnterUI();

    /// Whether the boss has rested.
    bool canEnter() const;
    bool GetInMap() const;

    /// Counts only while the fight runs.
    void AddDamage(double damage);

    /// A score needs a name to go under.
    engine::Event<> onUsernameNeeded;
    engine::Event<> onScoreStored;
    /// The player has left for town after a fight: a good moment to ask for a rating.
    engine::Event<> onLeftForTown;

private:
    engine::Routine UpdateDownTimer();
    void CheckTimer();
    void SendEnterGlobalSoloMapRequest();
    void EnterSoloGlobalBossMap();
    engine::Routine EnterMapNum();
    void SendScore(bool sentByButton);
    void OnScoreSent(bool success);
    void GoTownButton();
    void UpdateTimerText();
    void UpdateDamageText();

    shell::Context& context;
    shell::AnalyticsManager& analytics;
    Modes& modes;
    MapsUI& mapsUI;

    /// Of the running or the last fight, so that a retry sends the same total.
    double damageDealt = 0;
    int secondsLeft = 0;

    /// Its text is the rest that is left.
    shell::Button hudButton;
    shell::Label timerText;
    shell::Label damageText;

    shell::Window soloBossEnterUI;
    shell::Portrait portrait{soloBossEnterUI, "bossPortrait"};
    shell::Label nameText{soloBossEnterUI, "bossName"};
    shell::Button enterButton{soloBossEnterUI, "soloBossEnter", [this] { SendEnterGlobalSoloMapRequest(); }};
    shell::Button closeButton{soloBossEnterUI, "soloBossClose", [this] { CloseSoloBossEnterUI(); }};

    shell::Panel soloBossCompletedScreen;
    shell::Label completedDamageText{soloBossCompletedScreen, "completedDamageText"};
    shell::Button completedTownButton{soloBossCompletedScreen, "soloBossTown", [this] { GoTownButton(); },
                                      shell::ButtonColor::Green};

    shell::Panel soloBossErrorScreen;
    shell::Button retryButton{soloBossErrorScreen, "soloBossRetry", [this] { SendScore(true); },
                              shell::ButtonColor::Green};
    shell::Button errorTownButton{soloBossErrorScreen, "soloBossGiveUp", [this] { GoTownButton(); }};

    engine::Owner owner;
};
}

#pragma once

#include "online/arena/ArenaFighter.h"
#include "online/arena/FightResultScreen.h"
#include "shell/widgets/Window.h"

namespace world
{
class MapsUI;
}

namespace online
{
class ArenaUI;

/// The duel against an opponent whom the lobby has found: a countdown, blows in turn until one of the two falls or the
/// player gives up, the winner's cheer, and the report to the server. Every road out of it ends in another fight or in
/// the town.
class Arena
{
public:
    Arena(shell::Context& context, world::MapsUI& mapsUI, ArenaUI& arenaUI);

private:
    void EnterArena(const net::ArenaStats& opponent);
    net::ArenaStats OwnStats() const;
    engine::Routine StartFight();
    void UpdateTimerText(int seconds);
    float GetWaitingTime() const;
    void DealDamage(const ArenaFighter& attacker, ArenaFighter& defender);

    /// Only the first end of a fight counts, though a blow may still be under way.
    void EndFight(bool isWinner);
    engine::Routine Win(bool isWinner);
    void InsertArenaFight(bool isWinner);
    void OnFightInserted(int status, bool isWinner);

    void EndFightRequest();
    void EndFightNo();
    void EndFightYes();
    void LeaveArena();

    shell::Context& context;
    world::MapsUI& mapsUI;
    ArenaUI& arenaUI;
    ArenaFighter player1{context, ArenaFighter::Side::Player};
    ArenaFighter player2{context, ArenaFighter::Side::Opponent};
    std::string opponentUid;
    std::string opponentName;
    bool isFighting = false;

    shell::Label timerObject;
    shell::Button endFightButton;
    shell::Window leaveArenaAreYouSureScreen;
    shell::Button yes{leaveArenaAreYouSureScreen, "giveUpYes", [this] { EndFightYes(); }};
    shell::Button no{leaveArenaAreYouSureScreen, "giveUpNo", [this] { EndFightNo(); }};
    FightResultScreen resultScreen;
    engine::Owner owner;
};
}

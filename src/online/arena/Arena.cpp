/*
 * Runs a duel from the found opponent to the report of its result. EnterArena fills both fighters
 * and starts StartFight, which counts down and then lets them swing in turn. The swings do no
 * damage themselves: the fighters' onDamaging events lead to DealDamage, and a death or a
 * surrender leads to EndFight. Win then plays the cheer and sends the result, and OnFightInserted
 * opens the result screen or leaves for the town. The flag isFighting ties these together: it
 * keeps the turns going and lets a fight end once.
 */
#include "online/arena/Arena.h"

#include "engine/stage/Stage.h"
#include "net/API.h"
#include "online/arena/ArenaUI.h"
#include "shell/Context.h"
#include "world/maps/MapsUI.h"

#include <fmt/core.h>

namespace online
{
namespace
{
using engine::Seconds;
using world::PlayerAnimations;

constexpr int countdownSeconds = 4;
constexpr int cheers = 3;
constexpr Seconds beforeCheer{0.75f};
constexpr Seconds afterCheers{0.25f};
}

Arena::Arena(shell::Context& context, world::MapsUI& mapsUI, ArenaUI& arenaUI)
    : context(context), mapsUI(mapsUI), arenaUI(arenaUI), timerObject(context.ui.arenaUIHolder, "fightCountdown"),
      endFightButton(
          context.ui.arenaUIHolder, "giveUpButton", [this] { EndFightRequest(); }, shell::ButtonColor::Red),
      leaveArenaAreYouSureScreen(context.root, "giveUp", context.sound), resultScreen(context), owner(context.loop)
{
    resultScreen.findOpponentButton.OnTap([&arenaUI] { arenaUI.FindOpponent(); });
    resultScreen.leaveButton.OnTap([this] { LeaveArena(); });
    owner.Listen(arenaUI.onOpponentFound, [this](const net::ArenaStats& opponent) { EnterArena(opponent); });
    owner.Listen(player1.onDamaging, [this] { DealDamage(player1, player2); });
    owner.Listen(player2.onDamaging, [this] { DealDamage(player2, player1); });
}

void Arena::EnterArena(const net::ArenaStats& opponent)
{
    mapsUI.ChangeToArenaMap();
    // Kept for later, since the report needs the uid and the result screen the name after the
    // fight is over.
    opponentUid = opponent.uid;
    opponentName = opponent.username;
    player1.Enter(OwnStats(), world::Gear::OfPlayer(context.stats));
    player2.Enter(opponent, OpponentGear(opponent));
    owner.Start(StartFight());
    arenaUI.ReduceTicketsByOne();
}

net::ArenaStats Arena::OwnStats() const
{
    // The uid and the item ids stay at their defaults here; what the player wears reaches Enter
    // separately, as Gear.
    const state::StatsManager& stats = context.stats;
    return {.damage = stats.GetPvpDamage().value,
            .armor = stats.GetArmor().value,
            .health = stats.GetMaxHealth().value,
            .crit_chance = stats.GetCritChance(),
            .crit_damage = stats.GetCritDamageBonus(),
            .armor_pen = stats.GetArmorPen().value,
            .total_points = arenaUI.GetTrophies(),
            .username = stats.GetUsername()};
}

engine::Routine Arena::StartFight()
{
    resultScreen.Hide();
    endFightButton.Hide();
    leaveArenaAreYouSureScreen.Hide();
    isFighting = true;

    timerObject.Show();
    UpdateTimerText(countdownSeconds);
    co_await Seconds{1};
    // The text shows 4 for a second before the loop, then 3, 2, 1 and 0 for a second each, so the
    // first swing comes after five seconds.
    for (int timer = countdownSeconds - 1; timer >= 0; --timer)
    {
        UpdateTimerText(timer);
        timerObject.Pulse();
        context.sound.PlayArenaTimerSound();
        co_await Seconds{1};
    }
    timerObject.Hide();
    endFightButton.Show();

    // The draw decides who begins, and the turns alternate from there. The flag is read again
    // after each wait, so no new swing starts once the fight has ended.
    for (bool playerTurn = context.random.Value() >= 0.5f; isFighting; playerTurn = !playerTurn)
    {
        (playerTurn ? player1 : player2).Swing();
        co_await Seconds{GetWaitingTime()};
    }
}

void Arena::UpdateTimerText(int seconds)
{
    timerObject.SetText(fmt::format("Fight starts in <color=green>{}</color> seconds", seconds));
}

float Arena::GetWaitingTime() const
{
    // Tested first, so that a player who owns both speeds waits 0.25 seconds and not 0.5.
    if (context.stats.GetIs4xArenaSpeedBought())
        return 0.25f;
    return context.stats.GetIs2xArenaSpeedBought() ? 0.5f : 1;
}

void Arena::DealDamage(const ArenaFighter& attacker, ArenaFighter& defender)
{
    defender.TakeDamage(attacker);
    // The address tells which side fell: if it is player2, the player has won.
    if (defender.IsDead())
        EndFight(&defender == &player2);
}

void Arena::EndFight(bool isWinner)
{
    // Reading and clearing the flag in one step also stops the turn loop in StartFight.
    if (std::exchange(isFighting, false))
        owner.Start(Win(isWinner));
}

engine::Routine Arena::Win(bool isWinner)
{
    endFightButton.Hide();
    leaveArenaAreYouSureScreen.Hide();
    if (isWinner)
        context.sound.PlayArenaWinSound();
    else
        context.sound.PlayArenaLoseSound();
    (isWinner ? player2 : player1).ChangeAnimation(PlayerAnimations::Death);

    ArenaFighter& winner = isWinner ? player1 : player2;
    // Three cheers of 0.75 seconds and the closing 0.25 make 2.5 seconds. That outlasts the
    // longest turn of one second, so the old turn loop has ended before the result screen can lead
    // to a new fight.
    for (int cheer = 0; cheer < cheers; ++cheer)
    {
        co_await beforeCheer;
        winner.ChangeAnimation(PlayerAnimations::Buff);
        context.stage.Play("arena-cheer", winner.Position());
    }
    co_await afterCheers;

    arenaUI.CountFight(isWinner);
    InsertArenaFight(isWinner);
}

void Arena::InsertArenaFight(bool isWinner)
{
    const std::string& uid = context.stats.GetUID();
    // The cover stays up until OnFightInserted lifts it, which it does before looking at the
    // status, so a failure does not leave it in place.
    context.ui.OpenLoading(true);
    owner.Start(context.api.ArenaInsertFightResult(uid, opponentUid, isWinner ? uid : opponentUid, isWinner,
                                                   [this](int status, const std::string&, bool hasWon)
                                                   { OnFightInserted(status, hasWon); }));
}

void Arena::OnFightInserted(int status, bool isWinner)
{
    context.ui.OpenLoading(false);
    if (net::IsSuccess(status))
    {
        resultScreen.Open(isWinner, opponentName, player1.Worn(), arenaUI);
        return;
    }
    context.ui.OpenPopUp("There was an unkown error while inserting fight result!");
    // Without a result screen there is no button to go on with, so the player is taken back to the
    // town.
    LeaveArena();
}

void Arena::EndFightRequest()
{
    leaveArenaAreYouSureScreen.Open();
}

void Arena::EndFightNo()
{
    leaveArenaAreYouSureScreen.Close();
}

void Arena::EndFightYes()
{
    context.sound.PlayButtonSound();
    // Giving up takes the same path as a defeat, with the opponent's cheer and a report that names
    // him as the winner.
    EndFight(false);
}

void Arena::LeaveArena()
{
    isFighting = false;
    resultScreen.Hide();
    player1.Leave();
    player2.Leave();
    // Routines still waiting would otherwise resume and act on fighters that have already left.
    owner.StopAll();
    mapsUI.ChangeMap(world::townMap);
}
}

/*
 * Leads a run through three states: Running from StartMap, Ended once Pay has credited it, and
 * Outside after LeaveMap. Kills and gems add to the tally while it is Running, and the tally is
 * paid on whichever comes first, the end screen or a switch of map. The HUD, the tally and the
 * boosts start afresh with each run.
 */
#include "world/cave/InfiniteRun.h"

#include "world/World.h"
#include "world/cave/InfiniteRunADBoosts.h"

namespace world
{
namespace
{
constexpr int piecesPerGreenGem = 10;
constexpr float deathSeconds = 1;
}

InfiniteRun::InfiniteRun(World& world, InfiniteRunADBoosts& boosts)
    : world(world), context(world.context), boosts(boosts), track(context, world.tags, world.enemySpawner)
{
    owner.Listen(world.mapsController.onMapCleared, [this] { LeaveMap(); });
    owner.Listen(world.mapsController.onInfiniteRunEntered, [this] { StartMap(); });
    owner.Listen(world.playerHealth.onHealthUpdated, [this] { UpdateHealthSlider(); });
    owner.Listen(world.playerHealth.onInfiniteRunDeath, [this] { EndInfiniteRunWithDelay(); });
    owner.Listen(world.killRewards.onInfiniteRunEnemySlayed, [this](int pieces) { AddPieces(pieces); });
    // A green gem is worth ten pieces towards a chest; any other type counts as one gem.
    owner.Listen(track.onGemCollected, [this](shell::InfiniteRunCollectableType type)
                 { type == shell::InfiniteRunCollectableType::GreenGem ? AddPieces(piecesPerGreenGem) : AddGems(1); });
    owner.On(engine::Phase::Update, [this](float) { Update(); });
}

void InfiniteRun::EnterAgainButton()
{
    // A hero who has just fallen on another map is about to be sent to town, and would lose the rune for nothing.
    if (context.stats.GetBatRune() < 1 || (world.playerHealth.GetIsDead() && !GetIsInMap()))
        return;
    context.sound.PlayButtonSound();
    // From the end screen the hero may still be dead, so he is revived before the map is entered
    // anew.
    if (GetIsInMap())
        world.playerHealth.ReviveInPlace();
    context.stats.SetBatRune(-1);
    world.mapsUI.ChangeToInfiniteRunMap();
}

void InfiniteRun::StartMap()
{
    boosts.OnMapEntranceResetAdBonuses();
    // LeaveMap must have run before this, since a tally not yet paid would be lost here.
    tally = {};
    progress = Progress::Running;
    context.stats.SetCaveInMap(true);
    infiniteRunScroll.LayTiles();
    hud.Reset();
    UpdateHealthSlider();
}

void InfiniteRun::Update()
{
    if (!GetIsInMap())
        return;
    track.CheckTriggers(world.hero.X());
    // The farthest point counts: after 40 units out, walking back to 25 still shows 40.
    tally.distanceTraveled = std::max(tally.distanceTraveled, world.hero.X() - Hero::baseX);
    hud.ShowDistance(tally.distanceTraveled);
}

void InfiniteRun::UpdateHealthSlider()
{
    if (GetIsInMap())
        hud.ShowHealth(world.playerHealth.GetCurrentHealth(), context.stats.GetMaxHealth().value);
}

void InfiniteRun::AddPieces(int amount)
{
    // The hero fights on behind the end screen, but must not be promised chests that will never be paid.
    if (progress != Progress::Running)
        return;
    tally.pointPieces += amount;
    if (tally.pointPieces > piecesPerChest)
    {
        tally.pointPieces = 0;
        hud.AnnounceChests(++tally.pointsCollected);
    }
    // The check above keeps the pieces at or below piecesPerChest, so the share never passes 1.
    hud.ShowPieces(static_cast<double>(tally.pointPieces) / piecesPerChest);
}

void InfiniteRun::AddGems(int amount)
{
    if (progress != Progress::Running)
        return;
    tally.gemsCollected += amount;
    hud.AnnounceGems(tally.gemsCollected);
}

void InfiniteRun::LeaveInfiniteRun()
{
    leaveSureScreen.Open();
}

void InfiniteRun::LeaveYes()
{
    LeaveNo();
    EndInfiniteRun();
}

void InfiniteRun::LeaveNo()
{
    leaveSureScreen.Close();
}

void InfiniteRun::EndInfiniteRunWithDelay()
{
    // The run stays Running for this second, so gains still count. If it is ended sooner, the late
    // call finds nothing to do; if the map is left sooner, LeaveMap stops the call.
    owner.After(deathSeconds, [this] { EndInfiniteRun(); });
}

void InfiniteRun::EndInfiniteRun()
{
    if (progress != Progress::Running)
        return;
    endScreen.PopUp();
    context.sound.PlayDungeonCompletedSound();
    chestsText.SetText(std::to_string(tally.pointsCollected));
    gemsText.SetText(std::to_string(tally.gemsCollected));
    Pay();
    enterAgainButton.SetOffered(context.stats.GetBatRune() > 0, shell::ButtonColor::Orange);
}

void InfiniteRun::Pay()
{
    // Set before anything is credited, so that a later EndInfiniteRun or LeaveMap sees a run
    // already paid and does not pay it twice. The tally itself is kept until the next StartMap.
    progress = Progress::Ended;
    leaveSureScreen.Hide();
    context.stats.AddPotionStone(state::Stone::CaveChest, tally.pointsCollected);
    context.stats.SetGem(tally.gemsCollected);
    boosts.OnMapEntranceResetAdBonuses();
}

void InfiniteRun::GoTownButton()
{
    context.sound.PlayButtonSound();
    LeaveMap();
    infiniteRunScroll.ResetPlatformObjects();
    world.playerHealth.Revive();
}

// Every world switch comes through here, so a run is paid and cleared away however it is left.
void InfiniteRun::LeaveMap()
{
    if (progress == Progress::Running)
        Pay();
    // Comes after Pay, which leaves Ended behind.
    progress = Progress::Outside;
    context.stats.SetCaveInMap(false);
    // A death whose second has not passed yet must not end the next run.
    owner.StopAll();
    track.Reset();
    infiniteRunScroll.RemoveTiles();
    endScreen.Hide();
}
}

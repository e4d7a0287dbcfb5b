#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Window.h"
#include "world/dungeons/DungeonRewards.h"

namespace shell
{
struct Context;
}

namespace world
{
class MapsUI;
struct Modes;

/// A visit to a dungeon: the key that it costs, its time limit, and the screen that sums up a victory. Dungeons are
/// counted from 0.
class Dungeons
{
public:
    /// In seconds.
    static constexpr int DUNGEONCOMPLETETIMER = 300;

    /// Whoever sells a dungeon's key for gems.
    struct KeySeller
    {
        std::function<int(int dungeon)> getPrice;
        std::function<void(int dungeon)> buy;
    };

    Dungeons(shell::Context& context, Modes& modes, MapsUI& mapsUI);

    /// Does nothing without a key.
    void EnterDungeon(int i);

    /// Ends the visit and its countdown, and leaves the hero where he is.
    void GoTown();
    bool GetIsInDungeon() const;

    /// Shows a reward that is paid already.
    void CompleteDungeon(const DungeonReward& reward);

    KeySeller keySeller;

private:
    engine::Routine ReduceDungeonTimer();
    void CheckEnterButtons();
    void CheckBuyKeyButtons();
    void CloseDungeon();

    shell::Context& context;
    Modes& modes;
    MapsUI& mapsUI;
    int completedDungeon = 0;

    shell::Label dungeonTimerObject;
    shell::Window completedScreen;
    shell::Rows<shell::Label> completedTexts{completedScreen, "dungeonPrizes"};
    shell::Button enterAgainButton{completedScreen, "dungeonEnterAgain", [this] { EnterDungeon(completedDungeon); }};
    shell::Button buyKeyButton{completedScreen, "dungeonBuyKey", [this] { keySeller.buy(completedDungeon); }};
    shell::Button closeButton{completedScreen, "dungeonClose", [this] { CloseDungeon(); }};
    engine::Owner owner;
};
}

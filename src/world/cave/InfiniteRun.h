#pragma once

#include "shell/widgets/Window.h"
#include "world/cave/InfiniteRunHud.h"
#include "world/cave/InfiniteRunScroll.h"
#include "world/cave/InfiniteRunTrack.h"

namespace world
{
class InfiniteRunADBoosts;
struct World;

/// A run through the endless cave, from the rune that it costs to the chests and gems that it pays.
class InfiniteRun
{
public:
    /// One piece more than this earns a chest.
    static constexpr int piecesPerChest = 3000;

    InfiniteRun(World& world, InfiniteRunADBoosts& boosts);

    /// Spends a rune on a new run. From the end screen it also revives the hero.
    void EnterAgainButton();
    void AddPieces(int amount);
    void AddGems(int amount);

    void LeaveInfiniteRun();
    void LeaveYes();
    void LeaveNo();
    /// Pays the run and shows the end screen, unless that has happened already.
    void EndInfiniteRun();
    void GoTownButton();

    /// Also while the end screen shows.
    bool GetIsInMap() const { return progress != Progress::Outside; }
    const InfiniteRunTrack& GetTrack() const { return track; }

private:
    enum class Progress
    {
        Outside,
        Running,
        Ended
    };

    struct Tally
    {
        int pointPieces = 0;
        /// Chests.
        int pointsCollected = 0;
        int gemsCollected = 0;
        float distanceTraveled = 0;
    };

    void StartMap();
    void Update();
    void UpdateHealthSlider();
    void EndInfiniteRunWithDelay();
    void Pay();
    void LeaveMap();

    World& world;
    shell::Context& context;
    InfiniteRunADBoosts& boosts;
    Progress progress = Progress::Outside;
    Tally tally;
    InfiniteRunTrack track;
    InfiniteRunScroll infiniteRunScroll{context.loop, context.stage};
    InfiniteRunHud hud{context};

    shell::Button leaveButton{context.ui.infiniteRunUIHolder, "runLeave", [this] { LeaveInfiniteRun(); },
                              shell::ButtonColor::Red};
    shell::Window leaveSureScreen{context.root, "runLeaveSure", context.sound};
    shell::Button leaveYesButton{leaveSureScreen, "runLeaveYes", [this] { LeaveYes(); }};
    shell::Button leaveNoButton{leaveSureScreen, "runLeaveNo", [this] { LeaveNo(); }};

    shell::Window endScreen{context.root, "runEnd", context.sound};
    shell::Label chestsText{endScreen, "runEndChests"};
    shell::Label gemsText{endScreen, "runEndGems"};
    shell::Button townButton{endScreen, "runGoTown", [this] { GoTownButton(); }};
    shell::Button enterAgainButton{endScreen, "runEnterAgain", [this] { EnterAgainButton(); }};
    engine::Owner owner{context.loop};
};
}

#pragma once

#include "shell/Context.h"

namespace world
{
/// The figures on the HUD of a cave run.
class InfiniteRunHud
{
public:
    explicit InfiniteRunHud(shell::Context& context) : context(context) {}

    /// Sets the distance, the counts and the bar to nothing.
    void Reset();
    void ShowHealth(double current, double maximum);
    void ShowDistance(float distance);
    /// Slides the bar there, from 0 to 1. An emptied bar falls at once.
    void ShowPieces(double share);
    void AnnounceChests(int chests);
    void AnnounceGems(int gems);

private:
    engine::Routine AnimateSlider(double target);

    shell::Context& context;
    shell::Bar healthSlider{context.ui.infiniteRunUIHolder, "runHealth"};
    shell::Label distanceText{context.ui.infiniteRunUIHolder, "runDistance"};
    shell::Bar slider{context.ui.infiniteRunUIHolder, "runPieces"};
    shell::Panel particleSliding{slider, "runPiecesSpark", shell::Initially::Hidden};
    shell::Label chestsCollectedText{context.ui.infiniteRunUIHolder, "runChests"};
    shell::Label gemsCollectedText{context.ui.infiniteRunUIHolder, "runGems"};
    engine::Owner owner{context.loop};
};
}

/*
 * Writes the figures of a cave run to their HUD widgets. The bar of pieces is moved by a
 * coroutine, which each call of ShowPieces stops and, for a share above 0, starts anew.
 */
#include "world/cave/InfiniteRunHud.h"

#include "engine/text/FormatNumber.h"
#include "shell/hud/StatusTexts.h"

#include <cmath>

namespace world
{
void InfiniteRunHud::Reset()
{
    ShowDistance(0);
    ShowPieces(0);
    chestsCollectedText.SetText("0");
    gemsCollectedText.SetText("0");
}

void InfiniteRunHud::ShowHealth(double current, double maximum)
{
    shell::ShowShare(healthSlider, current, maximum);
}

void InfiniteRunHud::ShowDistance(float distance)
{
    distanceText.SetText("Distance reached: " + engine::FormatFixed(distance) + "M");
}

void InfiniteRunHud::ShowPieces(double share)
{
    // Keeps two slides from moving the bar at once. A stopped slide no longer reaches its own
    // Hide, so the spark is set afresh below.
    owner.StopAll();
    particleSliding.Show(share > 0);
    if (share > 0)
        owner.Start(AnimateSlider(share));
    else
        slider.SetValue(0);
}

void InfiniteRunHud::AnnounceChests(int chests)
{
    context.sound.PlayInfiniteRunPointsAddedSound();
    chestsCollectedText.Post(std::to_string(chests));
}

void InfiniteRunHud::AnnounceGems(int gems)
{
    gemsCollectedText.Post(std::to_string(gems));
}

engine::Routine InfiniteRunHud::AnimateSlider(double target)
{
    constexpr float slideSeconds = 0.25f;
    // Starts from where the bar stands, even in mid-slide: from 0.2 to 0.6, it shows 0.4 after
    // 0.125 seconds.
    const double from = slider.Value();
    const double startTime = owner.Time();
    while (owner.Time() - startTime < slideSeconds)
    {
        slider.SetValue(std::lerp(from, target, (owner.Time() - startTime) / slideSeconds));
        co_await engine::NextFrame{};
    }
    // The last frame of the loop falls short of the target, so the exact value is set here.
    slider.SetValue(target);
    co_await engine::Seconds{slideSeconds};
    particleSliding.Hide();
}
}

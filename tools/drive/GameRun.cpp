/*
 * Runs one game from start to quitting and moves its time on frame by frame. Opening a window
 * hands it a callback to `Pass`, so the waits inside the window's gestures step the same loop,
 * clock and animations as waits asked for directly.
 */
#include "drive/GameRun.h"

#include "engine/core/CatchUp.h"

namespace tools
{
namespace
{
// Animations only depend on the time that has passed, so a long wait need not step them in every frame.
constexpr double animationStep = 0.05;

platform::DiskFolder& Locked(platform::DiskFolder& folder)
{
    // This runs while the members are being initialized, so the lock is held before `game` is
    // built.
    if (!folder.TryLock())
        throw std::runtime_error("Tomewalker is already running with this data folder.");
    return folder;
}
}

GameRun::GameRun(Settings runSettings, SteppedAnimations& animations, Network& http)
    : settings(std::move(runSettings)), folder(settings.dataFolder), http(http),
      game({content, device, audio, Locked(folder), http}, settings.options), animations(animations)
{
    Open(std::make_unique<ui::GameWindow>(game.core.stage, game.core.root, settings.size));
}

GameRun::~GameRun()
{
    // Raised in the body, while all the members that may listen still exist.
    device.onQuitting.Raise();
}

void GameRun::Pass(double seconds)
{
    double unanimated = 0;
    // Repeated subtraction can leave a tiny remainder, which must not become a frame of its own.
    while (seconds > 1e-6)
    {
        const double frameTime = std::min(seconds, 1.0 / device.frameRate);
        const auto awaiting = std::chrono::steady_clock::now();
        http.AwaitFrame();
        awaitingReplies += std::chrono::steady_clock::now() - awaiting;
        engine::CatchUp(game.core.loop, static_cast<float>(frameTime));
        http.now = http.now + engine::TimeSpan::FromSeconds(frameTime);
        seconds -= frameTime;
        unanimated += frameTime;
        if (afterFrame || unanimated >= animationStep || seconds <= 1e-6)
            animations.Advance(std::exchange(unanimated, 0));
        if (afterFrame)
            afterFrame();
    }
}

void GameRun::ShowKitSheet()
{
    // The old window goes first, because on a second call `emplace` destroys the sheet whose root
    // that window was given.
    screen.reset();
    Open(std::make_unique<ui::GameWindow>(game.core.stage, kitSheet.emplace().root, settings.size,
                                          QUrl("qrc:/drive/KitSheet.qml")));
}

void GameRun::Open(std::unique_ptr<ui::GameWindow> window)
{
    screen.emplace(std::move(window), [this](double seconds) { Pass(seconds); });
    Pass(0.25);
}
}

#pragma once

#include "app/Game.h"
#include "drive/KitSheet.h"
#include "drive/Network.h"
#include "drive/SteppedWindow.h"
#include "headless/QuietDevice.h"
#include "platform/ResourceContent.h"
#include "platform/files/DiskFolder.h"
#include "shell/sound/SilentAudio.h"

#include <chrono>

namespace tools
{
/// One run of the game from its start to its quitting, in a stepped window.
class GameRun
{
public:
    struct Settings
    {
        std::string dataFolder;
        QSize size{1280, 720};
        /// Empty for a server of the driver's own.
        std::string server;
        app::Options options;
    };

    /// Throws if another game has the data folder.
    GameRun(Settings settings, SteppedAnimations& animations, Network& http);
    /// Quits the game as closing its window does.
    ~GameRun();

    /// Requests under way are answered before time moves on.
    void Pass(double seconds);

    /// Replaces the game's screens with the sheet of the kit's controls.
    void ShowKitSheet();

    SteppedWindow& Screen() { return *screen; }

    /// How long the frames have waited for the server's replies, which a real frame never does: in the game they
    /// arrive while it goes on.
    std::chrono::nanoseconds TimeAwaitingReplies() const { return awaitingReplies; }

    /// If set, it is called after every frame, and animations are stepped in every frame too.
    std::function<void()> afterFrame;

    const Settings settings;
    platform::ResourceContent content;
    QuietDevice device;
    shell::SilentAudio audio;
    platform::DiskFolder folder;
    Network& http;
    app::Game game;

private:
    void Open(std::unique_ptr<ui::GameWindow> window);

    SteppedAnimations& animations;
    std::optional<KitSheet> kitSheet;
    std::optional<SteppedWindow> screen;
    std::chrono::nanoseconds awaitingReplies{};
};
}

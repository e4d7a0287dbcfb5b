/*
 * Starts the desktop game: it locks the data folder, builds the platform's services, hands them to
 * the game and runs Qt's event loop. Each frame of the device advances the game first and then
 * tells the window.
 */
#include "app/Game.h"
#include "engine/core/CatchUp.h"
#include "engine/core/Log.h"
#include "platform/DesktopDevice.h"
#include "platform/ResourceContent.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/files/DiskFolder.h"
#include "platform/online/QtHttpClient.h"
#include "ui/window/GameWindow.h"

#include <QGuiApplication>
#include <QRandomGenerator>

int main(int argc, char** argv)
{
    // Drawing reads the game's state, so it stays on the game's thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);

    const std::string folderPath = platform::DefaultDataFolder();
    platform::DiskFolder folder(folderPath);
    // A second process on the same folder would write over the first one's files, so it ends here,
    // before a game exists.
    if (!folder.TryLock())
    {
        engine::LogError("Tomewalker is already running with the data folder {}.", folderPath);
        return EXIT_FAILURE;
    }

    const platform::ResourceContent content;
    platform::DesktopDevice device;
    const auto audio = platform::OpenAudio(content);
    platform::QtHttpClient http;
    // The game keeps references to these services; declared before it, they are destroyed after
    // it.
    app::Game game({content, device, *audio, folder, http}, {.seed = QRandomGenerator::system()->generate64()});

    ui::GameWindow window(game.core.stage, game.core.root, {1280, 720});
    device.onFrame.Subscribe(
        [&](float seconds)
        {
            engine::CatchUp(game.core.loop, seconds);
            Q_EMIT window.advanced();
        });
    window.show();
    return QGuiApplication::exec();
}

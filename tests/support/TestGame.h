#pragma once

#include "app/Game.h"
#include "headless/QuietDevice.h"
#include "platform/ResourceContent.h"
#include "support/FakeHttp.h"
#include "support/RecordingAudio.h"
#include "support/StateFakes.h"

namespace test
{
/// The whole game without a window, a disk or a network, already past the login and the consent form. Widgets are named
/// as in `shell::Widget::Find`. Include app/GameScene.h to reach a feature through `Scene()`.
struct TestGame
{
    /// `prepare` may change the record first. It gets a new player's, migrated and with the tutorial behind it.
    explicit TestGame(const std::function<void(state::Stats&)>& prepare = {}, std::uint64_t seed = 1);

    app::GameScene& Scene() const { return *game.Scene(); }
    void Run(double seconds) { game.core.loop.Run(seconds); }

    /// Throws if there is no such widget.
    shell::Widget& Find(std::string_view path) const;
    bool IsVisible(std::string_view path) const { return Find(path).IsVisible(); }
    /// Without its tags.
    std::string Text(std::string_view path) const;
    /// Throws if the widget is not visible.
    void Tap(std::string_view path) const;

    platform::ResourceContent content;
    tools::QuietDevice device;
    RecordingAudio audio;
    MemoryFolder folder;
    FakeHttp http;
    app::Game game;
    state::StatsManager& stats = game.core.stats;
};
}

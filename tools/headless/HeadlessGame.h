#pragma once

#include "app/Game.h"
#include "headless/QuietDevice.h"
#include "net/Http.h"
#include "platform/ResourceContent.h"

namespace tools
{
/// A network on which no request is ever answered.
class NoNetwork : public net::HttpClient
{
public:
    std::unique_ptr<net::HttpTransfer> Send(const net::HttpRequest&) override { return std::make_unique<Transfer>(); }

private:
    struct Transfer : net::HttpTransfer
    {
        std::optional<net::HttpReply> Reply() override { return net::HttpReply{}; }
    };
};

/// The whole game without a window, already past the login and the consent form. Widgets are named as in
/// `shell::Widget::Find`. Include app/GameScene.h to reach a feature through `Scene()`.
struct HeadlessGame
{
    /// Changes the record first. It gets a new player's, migrated and with the tutorial behind it.
    using Prepare = std::function<void(state::Stats&)>;

    HeadlessGame(state::DataFolder& folder, shell::Audio& audio, net::HttpClient& http, const Prepare& prepare,
                 std::uint64_t seed, const engine::Content* otherContent = nullptr);
    /// Stays at the title instead, for a real login.
    HeadlessGame(state::DataFolder& folder, shell::Audio& audio, net::HttpClient& http, const app::Options& options,
                 const engine::Content* otherContent = nullptr);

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
    QuietDevice device;
    app::Game game;
    state::StatsManager& stats = game.core.stats;
};
}

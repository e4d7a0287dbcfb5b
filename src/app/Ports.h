#pragma once

#include "engine/time/DateTime.h"
#include "net/MyServer.h"
#include "online/login/LoginSettings.h"

#include <cstdint>
#include <functional>

namespace engine
{
class Content;
}
namespace net
{
class HttpClient;
}
namespace shell
{
class Audio;
class Device;
}
namespace state
{
class DataFolder;
}

namespace app
{
/// The outside world, as a program or a test hands it to the game. All of it must outlive the game.
struct Ports
{
    const engine::Content& content;
    shell::Device& device;
    shell::Audio& audio;
    state::DataFolder& folder;
    net::HttpClient& http;
};

online::LoginSettings BuiltLoginSettings();
net::ServerSettings BuiltServerSettings();
bool IsTestPanelBuilt();
engine::DateTime SystemTime();

/// What may differ between two runs of one build.
struct Options
{
    std::uint64_t seed = 0;
    online::LoginSettings login = BuiltLoginSettings();
    net::ServerSettings servers = BuiltServerSettings();
    /// Only stamps the record that is sent with a registration; the rules go by the server's clock.
    std::function<engine::DateTime()> deviceTime = SystemTime;
    bool hasTestPanel = IsTestPanelBuilt();
};
}

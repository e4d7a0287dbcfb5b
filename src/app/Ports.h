#pragma once

#include <cstdint>
#include <string>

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

/// What may differ between two runs of one build.
struct Options
{
    std::uint64_t seed = 0;
    /// Replaces the address of the local server.
    std::string localServer;
};
}

#pragma once

#include "engine/core/Event.h"
#include "state/Ports.h"

#include <array>
#include <string>
#include <string_view>

namespace net
{
using state::MyServerType;

inline constexpr std::array allServers{MyServerType::serverlocal, MyServerType::serverdevelopment,
                                       MyServerType::server1production, MyServerType::server2production,
                                       MyServerType::server3production};

/// The game server that the player chose on the login screen. Requests and the names of the local files follow it.
class MyServer : public state::ServerChoice
{
public:
    void ChooseServer(MyServerType server);
    MyServerType GetServerType() const override { return serverType; }

    engine::Event<> onServerChosen;

private:
    MyServerType serverType = MyServerType::serverlocal;
};

inline constexpr const char* localOrigin = "http://127.0.0.1:5500";

/// Where the servers of this build are.
struct ServerSettings
{
    /// Scheme, host and port, by `MyServerType`; empty for a server that the build does not know.
    std::array<std::string, allServers.size()> origins{localOrigin};
    std::string apiKey;

    /// A number that names no server stands for the local one.
    const std::string& Origin(MyServerType server) const;
};
}

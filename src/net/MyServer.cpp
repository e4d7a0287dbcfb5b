/*
 * Keeps the chosen server and finds its log name and its origin by the enum's number.
 */
#include "net/MyServer.h"

#include "engine/core/Log.h"

namespace net
{
namespace
{
constexpr std::array serverNames{"serverlocal", "serverdevelopment", "server1production", "server2production",
                                 "server3production"};

std::size_t IndexOf(MyServerType server)
{
    const auto index = static_cast<std::size_t>(server);
    return index < allServers.size() ? index : 0;
}
}

void MyServer::ChooseServer(MyServerType server)
{
    // Stored before the event is raised, so that a listener asking GetServerType gets the new
    // server.
    serverType = server;
    onServerChosen.Raise();
    engine::LogInfo("{}", serverNames[IndexOf(server)]);
}

const std::string& ServerSettings::Origin(MyServerType server) const
{
    return origins[IndexOf(server)];
}
}

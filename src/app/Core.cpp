#include "app/Core.h"

#include "app/BuildSettings.h"
#include "shell/Device.h"

namespace app
{
namespace
{
net::ServerSettings ServerSettingsFor(const Options& options)
{
    net::ServerSettings settings{.apiKey = std::string(build::apiKey)};
    if (!options.localServer.empty())
        settings.origins[engine::Index(net::MyServerType::serverlocal)] = options.localServer;
    return settings;
}
}

Core::Core(const Ports& ports, const Options& options)
    : ports(ports), options(options), api(ports.http, server, ServerSettingsFor(options)),
      cipher(build::saveKey, build::saveIv)
{
    owner.Listen(ports.device.onQuitting, [this] { saveGame.SaveLocally(); });
    owner.Listen(ports.device.onFocusChanged,
                 [this](bool hasFocus)
                 {
                     if (!hasFocus)
                         saveGame.SaveLocally();
                 });
}
}

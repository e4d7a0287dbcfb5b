/*
 * Turns the constants of the build settings into the values that `Options` starts with, and
 * supplies the device's clock.
 */
#include "app/Ports.h"

#include "app/BuildSettings.h"

#include <ctime>

namespace app
{
online::LoginSettings BuiltLoginSettings()
{
    return {std::string(build::environment), std::string(build::testPlayerId), std::string(build::storeLink),
            std::string(build::chatLink)};
}

net::ServerSettings BuiltServerSettings()
{
    // An empty host stays empty instead of becoming a bare scheme that looks like an address.
    const auto secure = [](std::string_view host) { return host.empty() ? "" : "https://" + std::string(host); };
    // The first entry is filled only when the login settings are local.
    return {{BuiltLoginSettings().IsLocal() ? net::localOrigin : "", secure(build::developmentHost),
             secure(build::production1Host), secure(build::production2Host), secure(build::production3Host)},
            std::string(build::apiKey)};
}

bool IsTestPanelBuilt()
{
    return build::hasTestPanel;
}

engine::DateTime SystemTime()
{
    return engine::DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr)));
}
}

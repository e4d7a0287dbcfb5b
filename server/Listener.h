#pragma once

#include "server/Service.h"

#include <string>

namespace server
{

struct Address
{
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 5500;
    /// PEM files; with them the server speaks HTTPS.
    std::string certificate;
    std::string key;

    bool IsLoopback() const;
};

/// Serves until SIGINT, SIGTERM or SIGHUP. Prints "Listening on URL" once requests are accepted; throws if it cannot.
void Listen(const Address& address, Service& service);

} // namespace server

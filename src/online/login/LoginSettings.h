#pragma once

#include <string>

namespace online
{
/// What the build tells the login.
struct LoginSettings
{
    /// "local" skips the version check and the sign-in; it and "dev" are test environments.
    std::string environment = "local";
    std::string testPlayerId;
    std::string storeLink;
    std::string chatLink;

    bool IsLocal() const { return environment == "local"; }
    bool IsTest() const { return environment != "prod"; }
};
}

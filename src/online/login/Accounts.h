#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>

// The ports to the services that know who the player is. Each callback runs once, on a later frame.
namespace online
{
struct AuthUser
{
    std::string id;
    std::string displayName;
    bool isAnonymous = true;

    friend bool operator==(const AuthUser&, const AuthUser&) = default;
};

enum class Outcome
{
    Succeeded,
    Cancelled,
    Failed
};

struct AuthResult
{
    Outcome outcome = Outcome::Succeeded;
    std::string error;
};

/// Gives the player the id under which the game servers know him.
class AuthService
{
public:
    using Callback = std::function<void(const AuthResult&)>;

    virtual ~AuthService() = default;

    virtual void CheckDependencies(Callback callback) = 0;
    virtual std::optional<AuthUser> CurrentUser() const = 0;
    virtual void SignInAnonymously(Callback callback) = 0;
    /// `authCode` comes from the game platform.
    virtual void SignInWithCredential(const std::string& authCode, Callback callback) = 0;
    virtual void LinkWithCredential(const std::string& authCode, Callback callback) = 0;
    virtual void SignOut() = 0;

    /// Another user, or none, is signed in now.
    engine::Event<> onStateChanged;
};

/// The player's account with the device's game platform.
class GamePlatform
{
public:
    enum class Prompt
    {
        Automatic,
        Manual
    };

    virtual ~GamePlatform() = default;

    /// Signs in and fetches a server-side access code, which is absent if either step fails.
    virtual void RequestAccessCode(Prompt prompt, std::function<void(const std::optional<std::string>&)> callback) = 0;
};
}

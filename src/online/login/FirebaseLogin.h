#pragma once

#include "engine/core/Owner.h"
#include "online/login/Accounts.h"
#include "online/login/LoginSettings.h"

namespace net
{
class API;
}

namespace online
{
struct LoginScreen;

/// Why the start did not get as far as the sign-in.
enum class VersionOutcome
{
    FetchFailed,
    UpdateRequired,
    TimedOut,
    SignInUnavailable
};

/// Finds out who the player is: checks that the game is recent enough, then signs him in. It stays for the whole run,
/// so that the settings can link his account to the game platform.
class FirebaseLogin
{
public:
    static constexpr int GAMEVERSION = 6;

    FirebaseLogin(engine::Loop& loop, const net::API& api, AuthService& auth, GamePlatform& platform,
                  LoginScreen& screen, LoginSettings settings);

    const LoginSettings& Settings() const { return settings; }
    bool IsTestEnvironment() const { return settings.IsTest(); }
    bool GetIsAnonymous() const;
    std::string GetUserUID() const;

    /// Begins the login scene; its listeners must be in place.
    void Start();
    void CheckVersion();
    void SignInAnonymouslyAsync();
    void SignInWithPlayGames();

    /// Always ends in `OnGooglePlayLinkedEvent`.
    void LinkAccountWithPlayGames();
    /// Ends in `onSignedOut`, upon which the game quits.
    void SignOut();

    /// Whether a user is signed in, and his player id.
    engine::Event<bool, std::string> SignInSuccessEvent;
    engine::Event<VersionOutcome> OnVersionCheckedEvent;
    /// Whether the account is linked, and a text for the player.
    engine::Event<bool, std::string> OnGooglePlayLinkedEvent;
    engine::Event<> onSignedOut;

private:
    engine::Routine CountTimer();
    void OnVersionCheckedCallback(int responseCode, const std::string& response);
    void CallOnStart();
    void CheckDependencies();
    void InitializeFirebase();
    void AuthStateChanged();
    void CheckIfLoggedIn();
    void SignInWithFirebasePlayGames(const std::optional<std::string>& authCode);
    void OnSignedIn(std::string_view operation, const AuthResult& result);
    void LinkAccountToGooglePlay(const std::optional<std::string>& authCode);
    void OnLinked(const AuthResult& result);

    const net::API& api;
    AuthService& auth;
    GamePlatform& platform;
    LoginScreen& screen;
    LoginSettings settings;
    /// As the last state change left it.
    std::optional<AuthUser> user;
    engine::RoutineId versionRequest = engine::RoutineId::None;
    engine::RoutineId watchdog = engine::RoutineId::None;
    engine::Owner owner;
};
}

/*
 * Takes the start from the version check to a known player id, and later links or signs out the
 * account. CheckVersion runs the request and a watchdog side by side, and whichever ends first
 * stops the other. The sign-in service is prepared next, and AuthStateChanged leads to
 * SignInSuccessEvent, which tells whether somebody is signed in. The sign-in methods show their
 * failures on the screen, but leave success to the service's state change. With local settings the
 * version check and the sign-in are skipped and the fixed test id is reported.
 */
#include "online/login/FirebaseLogin.h"

#include "engine/core/Log.h"
#include "net/API.h"
#include "online/login/LoginScreen.h"

namespace online
{
using engine::LogError;
using engine::LogInfo;
using engine::Seconds;

namespace
{
/// A player id opens the account, so the log gets only enough of it to tell two apart.
std::string Abridged(const std::string& playerId)
{
    // An id such as abcdef123 is logged as abcdef... and a shorter or empty one does not throw,
    // since position 0 is valid in any string.
    return playerId.substr(0, 6) + "...";
}

// Also reached when the outcome is Succeeded but no user is present; that is logged as an error,
// with whatever text the result holds.
void LogFailure(std::string_view operation, const AuthResult& result)
{
    if (result.outcome == Outcome::Cancelled)
        LogError("{} was canceled.", operation);
    else
        LogError("{} encountered an error: {}", operation, result.error);
}
}

FirebaseLogin::FirebaseLogin(engine::Loop& loop, const net::API& api, AuthService& auth, GamePlatform& platform,
                             LoginScreen& screen, LoginSettings settings)
    : api(api), auth(auth), platform(platform), screen(screen), settings(std::move(settings)), owner(loop)
{
}

// The test player plays under his fixed id whatever account he links, so he stays anonymous.
bool FirebaseLogin::GetIsAnonymous() const
{
    // Without a user the default AuthUser stands in, so nobody signed in counts as anonymous.
    return settings.IsLocal() || auth.CurrentUser().value_or(AuthUser()).isAnonymous;
}

std::string FirebaseLogin::GetUserUID() const
{
    return settings.IsLocal() ? settings.testPlayerId : auth.CurrentUser().value_or(AuthUser()).id;
}

void FirebaseLogin::Start()
{
    if (settings.IsLocal())
        CallOnStart();
    else
        CheckVersion();
}

void FirebaseLogin::CheckVersion()
{
    screen.DeactivateButtonsOnClicked();
    screen.OpenLoadingObject(true);
    watchdog = owner.Start(CountTimer());
    screen.InfoMessage("Checking game version...");
    versionRequest = owner.Start(
        api.GetGameVersion(settings.environment, std::bind_front(&FirebaseLogin::OnVersionCheckedCallback, this)));
}

// Speaks up after 3 and 8 seconds and gives up after 15, the sum of the three waits. The request
// is stopped before the timeout is raised, so that a late reply does not follow it with a second
// outcome.
engine::Routine FirebaseLogin::CountTimer()
{
    co_await Seconds{3};
    screen.InfoMessage("Taking longer than expected... Hold on a bit...");
    co_await Seconds{5};
    screen.InfoMessage("Still trying to fetch game version. Please ensure you have a stable internet connection.");
    co_await Seconds{7};
    owner.Stop(versionRequest);
    OnVersionCheckedEvent.Raise(VersionOutcome::TimedOut);
}

void FirebaseLogin::OnVersionCheckedCallback(int responseCode, const std::string& response)
{
    owner.Stop(watchdog);
    screen.InfoMessage("");
    screen.OpenLoadingObject(false);
    LogInfo("response:{}", responseCode);

    const auto version = net::ReadReply<net::VersionRoot>(response);
    // A success code with a body that cannot be read counts as a failed fetch, and is ruled out
    // before version is dereferenced. With GAMEVERSION at 6, a reply of 7 demands an update, while
    // 6 or 5 lets the player in.
    if (!net::IsSuccess(responseCode) || !version)
        OnVersionCheckedEvent.Raise(VersionOutcome::FetchFailed);
    else if (version->data->version_game > GAMEVERSION)
        OnVersionCheckedEvent.Raise(VersionOutcome::UpdateRequired);
    else
    {
        LogInfo("GAME VERSION IS:{}", version->data->version_game);
        CallOnStart();
    }
}

void FirebaseLogin::CallOnStart()
{
    LogInfo("call on start");
    if (!settings.IsLocal())
    {
        CheckDependencies();
        return;
    }
    // The test player needs no sign-in. The service is started only so that he can link an account in the settings.
    auth.CheckDependencies([](const AuthResult&) {});
    // InitializeFirebase is not reached on this path, so nothing here listens to the service's
    // state, and linking an account later raises no second SignInSuccessEvent.
    screen.OpenLoadingObject(false);
    SignInSuccessEvent.Raise(true, settings.testPlayerId);
}

void FirebaseLogin::CheckDependencies()
{
    auth.CheckDependencies(owner.Guard(
        [this](const AuthResult& result)
        {
            if (result.outcome == Outcome::Succeeded)
            {
                InitializeFirebase();
                return;
            }
            LogError("Could not resolve all Firebase dependencies: {}", result.error);
            OnVersionCheckedEvent.Raise(VersionOutcome::SignInUnavailable);
        }));
}

void FirebaseLogin::InitializeFirebase()
{
    owner.Listen(auth.onStateChanged, [this] { AuthStateChanged(); });
    // Called once by hand, because a user who is already signed in may bring no state change, and
    // the login screen waits for an answer either way.
    AuthStateChanged();
}

void FirebaseLogin::AuthStateChanged()
{
    LogInfo("Auth State Changed Called");
    // Name and anonymity are compared as well as the id. In the signed-out branch user must hold a
    // value, since two empty optionals would be equal, so its id can be read.
    if (const auto current = auth.CurrentUser(); current != user)
    {
        if (current)
            LogInfo("Signed in {}", Abridged(current->id));
        else
            LogInfo("Signed out {}", Abridged(user->id));
        user = current;
    }
    // Runs even when nothing changed: a first call with nobody signed in must still raise the
    // event with false, which brings up the sign-in buttons.
    CheckIfLoggedIn();
}

void FirebaseLogin::CheckIfLoggedIn()
{
    LogInfo("HERE");
    screen.OpenLoadingObject(false);
    SignInSuccessEvent.Raise(user.has_value(), GetUserUID());
}

void FirebaseLogin::SignInAnonymouslyAsync()
{
    screen.OpenLoadingObject(true);
    auth.SignInAnonymously(owner.Guard(std::bind_front(&FirebaseLogin::OnSignedIn, this, "SignInAnonymouslyAsync")));
}

void FirebaseLogin::SignInWithPlayGames()
{
    screen.OpenLoadingObject(true);
    platform.RequestAccessCode(GamePlatform::Prompt::Automatic,
                               owner.Guard(std::bind_front(&FirebaseLogin::SignInWithFirebasePlayGames, this)));
}

void FirebaseLogin::SignInWithFirebasePlayGames(const std::optional<std::string>& authCode)
{
    const auto done = owner.Guard(std::bind_front(&FirebaseLogin::OnSignedIn, this, "SignInWithCredentialAsync"));
    // A missing code is passed on as a failure, so that OnSignedIn lowers the loading cover here
    // too.
    if (authCode)
        auth.SignInWithCredential(*authCode, done);
    else
        OnSignedIn("The platform sign-in", {Outcome::Failed, "no access code"});
}

// Success goes on through the state change.
void FirebaseLogin::OnSignedIn(std::string_view operation, const AuthResult& result)
{
    if (const auto current = auth.CurrentUser(); current && result.outcome == Outcome::Succeeded)
    {
        LogInfo("User signed in successfully: {} ({})", current->displayName, Abridged(current->id));
        return;
    }
    LogFailure(operation, result);
    screen.OpenLoadingObject(false);
    screen.InfoMessage(result.outcome == Outcome::Cancelled ? "" : "Could not sign in. Please try again.");
}

void FirebaseLogin::LinkAccountWithPlayGames()
{
    platform.RequestAccessCode(GamePlatform::Prompt::Manual,
                               owner.Guard(std::bind_front(&FirebaseLogin::LinkAccountToGooglePlay, this)));
}

// A missing code, or no user to link to, raises the event at once, so the caller gets an answer on
// these paths too.
void FirebaseLogin::LinkAccountToGooglePlay(const std::optional<std::string>& authCode)
{
    const auto done = owner.Guard(std::bind_front(&FirebaseLogin::OnLinked, this));
    if (authCode && settings.IsLocal()) // The test player keeps his id whichever account he links, however often.
        auth.SignInWithCredential(*authCode, done);
    else if (authCode && auth.CurrentUser())
        auth.LinkWithCredential(*authCode, done);
    else
        OnGooglePlayLinkedEvent.Raise(false, "Unknown Error");
}

void FirebaseLogin::OnLinked(const AuthResult& result)
{
    if (const auto current = auth.CurrentUser(); current && result.outcome == Outcome::Succeeded)
    {
        LogInfo("Credentials successfully linked to Firebase user to google play account: {} ({})",
                current->displayName, Abridged(current->id));
        OnGooglePlayLinkedEvent.Raise(true, "Play Games account has successfully been added.");
        return;
    }
    LogFailure("LinkWithCredentialAsync", result);
    OnGooglePlayLinkedEvent.Raise(
        false, result.outcome == Outcome::Cancelled
                   ? "Cancelled."
                   : "Play Games account is linked with anouther user! Change your Play Games account!");
}

void FirebaseLogin::SignOut()
{
    auth.SignOut();
    onSignedOut.Raise();
}
}

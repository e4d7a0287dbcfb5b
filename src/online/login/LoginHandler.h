#pragma once

#include "engine/time/DateTime.h"
#include "online/login/FirebaseLogin.h"
#include "shell/sound/LoginSoundManager.h"
#include "shell/widgets/Widgets.h"
#include "state/record/Stats.h"

namespace net
{
class CurrentTime;
class MyServer;
struct LoginData;
}

namespace state
{
class SaveGame;
class StatsManager;
}

namespace online
{
/// Runs the login scene: lets the player sign in and choose a server, logs him in or registers him there, and decides
/// which copy of his record the run starts with. Whatever goes wrong, the cover lifts and there is something to press.
class LoginHandler
{
public:
    struct Services
    {
        engine::Loop& loop;
        const net::API& api;
        net::MyServer& myServer;
        net::CurrentTime& clock;
        state::StatsManager& hub;
        state::SaveGame& saveGame;
        FirebaseLogin& signIn;
        shell::Audio& audio;
        std::function<engine::DateTime()> deviceTime;
        std::function<void(const std::string&)> openLink;
    };

    LoginHandler(LoginScreen& screen, Services services);

    /// A record is adopted and saved, and the game scene can be made. Raised once.
    engine::Event<> onLoggedIn;

private:
    void Bind(shell::Button& button, std::function<void()> action);
    void BindButtons();
    void TryToLogin();
    void TryAgainForVersionCheck();
    void ClickUpdateVersionButton();
    void ClickOpenDiscord();
    void ChooseServer(net::MyServerType server);

    void OnVersionCheckedEvent(VersionOutcome outcome);
    void OnSignInSuccess(bool isSignedIn, const std::string& playerId);
    void ActivateSignInButtons(bool isShown);
    void ActivateServerChooseButtons();

    void Login();
    void OnLoginCallback(int responseCode, const std::string& response, const std::string& playerId);
    void OpenBannedUI(const std::string& response);
    void Register(const std::string& playerId);
    void OnRegisteredCallback(int responseCode, const std::string& response);
    void OfferRetry(std::string message);

    void AssignStats(const std::string& response, bool onLogin);
    void StartAfresh(const net::LoginData& data);
    void Reconcile(const net::LoginData& data);
    void ReplaceDamagedSave(const state::Stats& serverCopy);
    /// Shows a dialog in place of the server panel, whose confirm button adopts the record.
    void AskBeforeAdopting(shell::Widget& dialog, const state::Stats& record);
    void UserWantsToChangeLocalData();
    void Adopt(const state::Stats& record);
    void OnStatsAssigned(bool isAdopted);
    void ChangeScene();

    LoginScreen& screen;
    Services services;
    /// Its music ends with it.
    std::optional<shell::LoginSoundManager> loginSoundManager;
    std::string playerIdTryLogin;
    /// The server's copy that a dialog asks about.
    std::optional<state::Stats> offeredRecord;
    engine::Owner owner;
};
}

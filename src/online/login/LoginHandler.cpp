/*
 * Drives the login screen from the version check to a loaded record. A sign-in supplies the player
 * id, choosing a server triggers Login, and the reply's code leads to loading, registration, the
 * ban panel or another try. AssignStats then either starts a fresh record or lets Reconcile choose
 * between the server's copy and the local save, asking the player first when that save is another
 * player's or damaged. Chosen records go through Adopt; once the hub accepts one, saving is
 * switched on and onLoggedIn is raised.
 */
#include "online/login/LoginHandler.h"

#include "engine/core/Log.h"
#include "engine/text/Markup.h"
#include "net/API.h"
#include "net/CurrentTime.h"
#include "online/login/LoginScreen.h"
#include "shell/widgets/Texts.h"
#include "state/record/Defaults.h"
#include "state/record/Document.h"
#include "state/record/Soundness.h"
#include "state/save/SaveGame.h"

namespace online
{
using engine::LogError;
using shell::serverFailureText;
using state::Stats;

namespace
{
constexpr int forbidden = 403;
constexpr int notFound = 404;
constexpr const char* platformName = "Android";

std::optional<Stats> ReadServerCopy(const net::LoginData& data)
{
    try
    {
        Stats copy = state::FromDocument(data.jsonData.text);
        state::RequireAdoptable(copy);
        return copy;
    }
    catch (const state::UnreadableRecord& error)
    {
        LogError("The server's copy cannot be read: {}", error.what());
        return std::nullopt;
    }
}
}

LoginHandler::LoginHandler(LoginScreen& screen, Services services)
    : screen(screen), services(std::move(services)), loginSoundManager(this->services.audio), owner(this->services.loop)
{
    loginSoundManager->PlayBackgroundSound();
    screen.tryAgainForLoginButton.Hide();
    screen.DeactivateButtonsOnClicked();
    BindButtons();
    // The parameter services has been moved from and hides the member of the same name, so the
    // body has to say this->services.
    owner.Listen(this->services.signIn.OnVersionCheckedEvent,
                 std::bind_front(&LoginHandler::OnVersionCheckedEvent, this));
    owner.Listen(this->services.signIn.SignInSuccessEvent, std::bind_front(&LoginHandler::OnSignInSuccess, this));
    owner.Listen(this->services.myServer.onServerChosen, [this] { Login(); });
}

void LoginHandler::Bind(shell::Button& button, std::function<void()> action)
{
    button.OnTap(
        [this, action = std::move(action)]
        {
            // While the cover is up a request may be under way, and a second tap must not start
            // another.
            if (screen.loadingCover.IsShown())
                return;
            loginSoundManager->PlayButtonSound();
            action();
        });
}

void LoginHandler::BindButtons()
{
    const LoginSettings& settings = services.signIn.Settings();
    Bind(screen.tryAgainForLoginButton, std::bind_front(&LoginHandler::TryToLogin, this));
    Bind(screen.tryAgainForVersionButton, std::bind_front(&LoginHandler::TryAgainForVersionCheck, this));
    Bind(screen.updateGameButton, std::bind_front(&LoginHandler::ClickUpdateVersionButton, this));
    Bind(screen.anonymousSignInButton, [this] { services.signIn.SignInAnonymouslyAsync(); });
    Bind(screen.playGamesSignInButton, [this] { services.signIn.SignInWithPlayGames(); });
    for (auto* back : {&screen.banBackButton, &screen.changeAccountBackButton})
        Bind(*back, std::bind_front(&LoginHandler::ActivateServerChooseButtons, this));
    for (auto* chat : {&screen.chatButton, &screen.banChatButton})
    {
        chat->Show(!settings.chatLink.empty());
        Bind(*chat, std::bind_front(&LoginHandler::ClickOpenDiscord, this));
    }
    for (std::size_t i = 0; i < net::allServers.size(); ++i)
    {
        const net::MyServerType server = net::allServers[i];
        // A button and a server share an index; a server with no origin in the settings gets its
        // button hidden.
        screen.serverButtons.at(i).Show(!services.api.Settings().Origin(server).empty());
        Bind(screen.serverButtons.at(i), std::bind_front(&LoginHandler::ChooseServer, this, server));
    }
    for (auto* confirm : {&screen.userDecidedToChangeAccountButton, &screen.damagedSaveButton})
        Bind(*confirm, std::bind_front(&LoginHandler::UserWantsToChangeLocalData, this));
}

void LoginHandler::TryToLogin()
{
    Login();
}

void LoginHandler::TryAgainForVersionCheck()
{
    services.signIn.CheckVersion();
}

void LoginHandler::ClickUpdateVersionButton()
{
    services.openLink(services.signIn.Settings().storeLink);
}

void LoginHandler::ClickOpenDiscord()
{
    services.openLink(services.signIn.Settings().chatLink);
}

void LoginHandler::ChooseServer(net::MyServerType server)
{
    services.myServer.ChooseServer(server);
}

void LoginHandler::OnVersionCheckedEvent(VersionOutcome outcome)
{
    screen.OpenLoadingObject(false);
    const bool mustUpdate = outcome == VersionOutcome::UpdateRequired;
    // Trying again cannot help an outdated game, so the retry button gives way to the update
    // button, itself hidden when there is no store link.
    screen.tryAgainForVersionButton.Show(!mustUpdate);
    screen.updateGameButton.Show(mustUpdate && !services.signIn.Settings().storeLink.empty());
    if (mustUpdate)
        screen.InfoMessage("There is already a new version. Please update the game!");
    else if (outcome == VersionOutcome::FetchFailed)
        screen.InfoMessage("Error while fetching game version. Please check your internet connection.");
    else
        screen.InfoMessage("Please check your internet connection and try again!");
}

void LoginHandler::OnSignInSuccess(bool isSignedIn, const std::string& playerId)
{
    screen.InfoMessage("");
    ActivateSignInButtons(!isSignedIn);
    if (!isSignedIn)
        return;
    // Stored before the server buttons appear, since choosing a server leads to Login, which sends
    // this id.
    playerIdTryLogin = playerId;
    ActivateServerChooseButtons();
}

void LoginHandler::ActivateSignInButtons(bool isShown)
{
    screen.signinButtons.Show(isShown);
}

void LoginHandler::ActivateServerChooseButtons()
{
    screen.banPanel.Hide();
    screen.userDecidedToChangeAccountBackground.Hide();
    screen.chooseServerUI.Show();
}

void LoginHandler::Login()
{
    screen.banPanel.Hide();
    screen.banInfoText.SetText("");
    screen.OpenLoadingObject(true);
    screen.tryAgainForLoginButton.Hide();
    screen.InfoMessage("Checking user...");
    owner.Start(services.api.Login(playerIdTryLogin, std::bind_front(&LoginHandler::OnLoginCallback, this)));
}

void LoginHandler::OnLoginCallback(int responseCode, const std::string& response, const std::string& playerId)
{
    if (net::IsSuccess(responseCode))
    {
        screen.InfoMessage("Logging in...");
        AssignStats(response, true);
    }
    else if (responseCode == forbidden)
        OpenBannedUI(response);
    else if (responseCode == notFound)
    {
        screen.InfoMessage("Registering...");
        Register(playerId);
    }
    else
    {
        if (!net::IsServerFailure(responseCode))
            engine::LogInfo("{}", response);
        OfferRetry(serverFailureText);
    }
}

void LoginHandler::OpenBannedUI(const std::string& response)
{
    const auto ban = net::ReadReply<net::BannedData>(response);
    if (!ban)
    {
        OfferRetry(serverFailureText);
        return;
    }
    screen.OpenLoadingObject(false);
    screen.InfoMessage("");
    screen.banPanel.Show();
    screen.banInfoText.SetText("Your account has been banned due to " + engine::PlainText(ban->reason) +
                               ". If you think ban is wrong, you can write us on our discord.");
}

void LoginHandler::Register(const std::string& playerId)
{
    engine::LogWarning("Register started");
    // No server time has arrived yet, so the device's clock stamps this record, and it carries the
    // player id in place of the uid. Reconcile relies on that to recognise a copy that was not
    // played.
    const std::string record = state::ToDocument(state::InstantiateStats(services.deviceTime(), playerId));
    owner.Start(services.api.Register(playerId, record, platformName,
                                      std::bind_front(&LoginHandler::OnRegisteredCallback, this)));
}

void LoginHandler::OnRegisteredCallback(int responseCode, const std::string& response)
{
    engine::LogWarning("Registercallback{}", responseCode);
    if (!net::IsSuccess(responseCode))
    {
        OfferRetry(serverFailureText);
        return;
    }
    screen.InfoMessage("Registered. Logging in...");
    AssignStats(response, false);
}

void LoginHandler::OfferRetry(std::string message)
{
    screen.InfoMessage(std::move(message));
    // The cover has to come down, or Bind would ignore the very buttons shown next.
    screen.OpenLoadingObject(false);
    screen.tryAgainForLoginButton.Show();
    ActivateServerChooseButtons();
}

void LoginHandler::AssignStats(const std::string& response, bool onLogin)
{
    const auto reply = net::ReadReply<net::LoggedInUserData>(response);
    if (!reply)
    {
        LogError("The login reply cannot be read.");
        OfferRetry(serverFailureText);
        return;
    }
    const net::LoginData& data = reply->data;
    services.hub.SetUID(data.uid);
    services.hub.SetUsername(data.username);
    services.clock.SetCurrentTime(data.currentTime);
    try
    {
        onLogin ? Reconcile(data) : StartAfresh(data);
    }
    catch (const state::FileError& error)
    {
        LogError("{}", error.what());
        OfferRetry("The game's data folder cannot be changed. Please check it and try again.");
    }
}

void LoginHandler::StartAfresh(const net::LoginData& data)
{
    // A server that has lost its players registers them anew; what they had reached must not go the same way.
    if (const auto keptAs = services.saveGame.SetAsideReplacedSave())
        engine::LogWarning("The earlier save is kept as {}", *keptAs);
    // Server time and uid go into this record, unlike the one sent by Register. The earlier save
    // is set aside first, because a successful adoption ends in SaveLocally.
    Adopt(state::InstantiateStats(data.currentTime, data.uid));
}

void LoginHandler::Reconcile(const net::LoginData& data)
{
    // Take a copy that still carries the player id p1 while data.uid is u1: the exchange below
    // returns p1 and writes u1, so wasPlayed is false and the copy is ready to be adopted under
    // u1. With no copy the exchange is skipped, and wasPlayed is false as well.
    std::optional<Stats> serverCopy = ReadServerCopy(data);
    // The copy stored at registration carries the player id, and would pass for another player's ever after. It was
    // never played, and the device's clock stamped it, so it is not newer than a local file whatever its stamp says.
    const bool wasPlayed = serverCopy && std::exchange(serverCopy->uid, data.uid) == data.uid;

    // Stays empty both when there is no local save and when it cannot be read; isLocalDamaged
    // tells the two apart.
    std::optional<Stats> local;
    bool isLocalDamaged = false;
    try
    {
        local = services.saveGame.GetSaveLocally();
    }
    catch (const state::UnreadableRecord& error)
    {
        LogError("{}", error.what());
        isLocalDamaged = true;
    }

    // For the same player the server's copy wins only if it was played and is strictly newer:
    // closed at 200 against 150 locally it is taken, at 200 against 200 the local one stays.
    // wasPlayed also guards the dereference of serverCopy. The order of the other checks matters:
    // without a server copy nothing is replaced, not even a damaged file.
    if (local && local->uid == data.uid)
        Adopt(wasPlayed && serverCopy->gameLastClosedTime > local->gameLastClosedTime ? *serverCopy : *local);
    else if (!serverCopy)
        OfferRetry(serverFailureText);
    else if (local)
        AskBeforeAdopting(screen.userDecidedToChangeAccountBackground, *serverCopy);
    else if (isLocalDamaged)
        ReplaceDamagedSave(*serverCopy);
    else
        Adopt(*serverCopy);
}

void LoginHandler::ReplaceDamagedSave(const Stats& serverCopy)
{
    // The file is set aside while the text is built, before the player confirms, because the text
    // needs the name it is kept under. If that throws a FileError, the dialog does not open and
    // AssignStats offers a retry.
    screen.damagedSaveText.SetText(
        "The save on this device could not be read, so you will go on from the server's copy. "
        "The file has been kept as " +
        services.saveGame.SetAsideUnreadableSave() + ".");
    AskBeforeAdopting(screen.damagedSave, serverCopy);
}

void LoginHandler::AskBeforeAdopting(shell::Widget& dialog, const Stats& record)
{
    // Copied, because the reference points to a local of Reconcile that is gone by the time the
    // player taps.
    offeredRecord = record;
    dialog.Show();
    screen.OpenLoadingObject(false);
    screen.InfoMessage("");
    screen.chooseServerUI.Hide();
}

void LoginHandler::UserWantsToChangeLocalData()
{
    screen.userDecidedToChangeAccountBackground.Hide();
    screen.damagedSave.Hide();
    // Emptied as it is read, so a second tap finds nothing to adopt.
    if (const auto record = std::exchange(offeredRecord, std::nullopt))
        Adopt(*record);
}

void LoginHandler::Adopt(const Stats& record)
{
    services.hub.AssignStats(record, std::bind_front(&LoginHandler::OnStatsAssigned, this));
}

void LoginHandler::OnStatsAssigned(bool isAdopted)
{
    if (!isAdopted)
    {
        OfferRetry(serverFailureText);
        return;
    }
    // Saving is allowed once a record has been adopted, and before the call that writes it to the
    // device.
    services.saveGame.SetCanSave(true);
    services.saveGame.SaveLocally();
    ChangeScene();
    engine::LogInfo("ChangeScene Callback");
}

void LoginHandler::ChangeScene()
{
    // Hidden before the sound manager goes, because a tap on a bound button would still use it.
    // The event comes last, when the login screen is already closed.
    screen.Hide();
    loginSoundManager.reset();
    onLoggedIn.Raise();
}
}

/*
 * Builds the login scene as one tree of public widgets, which other code shows, hides and listens
 * to. Each child takes a reference to its parent, so a panel has to be declared before the labels
 * and buttons inside it, because C++ constructs members in the order of declaration. The dialogs
 * start hidden and wait for the login code to show them.
 */
#pragma once

#include "shell/widgets/Widgets.h"

#include <array>

namespace online
{
/// The widgets of the login scene. `FirebaseLogin` reports its progress here, and `LoginHandler` does the rest.
struct LoginScreen : shell::Panel
{
    using Button = shell::Button;
    using Label = shell::Label;
    static constexpr auto hidden = shell::Initially::Hidden;

    explicit LoginScreen(Widget& parent) : Panel(parent, "login") {}

    void InfoMessage(std::string text) { infoMessage.SetText(std::move(text)); }
    void OpenLoadingObject(bool isOpen) { loadingCover.Show(isOpen); }

    // Hides both buttons of the version check, whichever was pressed, so the other cannot be
    // pressed afterwards. The retry button for the login is left as it is.
    void DeactivateButtonsOnClicked()
    {
        tryAgainForVersionButton.Hide();
        updateGameButton.Hide();
    }

    Panel loadingCover{*this, "loginLoading"};
    Label infoMessage{*this, "infoMessage"};
    Button tryAgainForLoginButton{*this, "tryAgainForLoginButton"};
    Button tryAgainForVersionButton{*this, "tryAgainForVersionButton"};
    Button updateGameButton{*this, "updateGameButton"};
    Button chatButton{*this, "loginChat"};

    Panel signinButtons{*this, "signinButtons", hidden};
    Button anonymousSignInButton{signinButtons, "anonymousSignInButton"};
    Button playGamesSignInButton{signinButtons, "playGamesSignInButton"};

    // The position of a button below has to match the value of its enumerator: index 0 is
    // "serverLocal" and index 2 is "server1".
    Panel chooseServerUI{*this, "chooseServerUI", hidden};
    /// By `MyServerType`.
    std::array<Button, 5> serverButtons{{{chooseServerUI, "serverLocal"},
                                         {chooseServerUI, "serverDevelopment"},
                                         {chooseServerUI, "server1"},
                                         {chooseServerUI, "server2"},
                                         {chooseServerUI, "server3"}}};

    Panel banPanel{*this, "banPanel", hidden};
    Label banInfoText{banPanel, "banInfoText"};
    Button banChatButton{banPanel, "banChat"};
    Button banBackButton{banPanel, "banBack"};

    Panel userDecidedToChangeAccountBackground{*this, "changeAccount", hidden};
    Button userDecidedToChangeAccountButton{userDecidedToChangeAccountBackground, "changeAccountConfirm"};
    Button changeAccountBackButton{userDecidedToChangeAccountBackground, "changeAccountBack"};

    // Unlike the account dialog above, this one has a single button and no way back.
    Panel damagedSave{*this, "damagedSave", hidden};
    Label damagedSaveText{damagedSave, "damagedSaveText"};
    Button damagedSaveButton{damagedSave, "damagedSaveContinue"};
};
}

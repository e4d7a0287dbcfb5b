#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Window.h"

namespace shell
{
struct Context;
}

namespace online
{
/// The dialog in which the player chooses the name that others see. The leaderboards, the arena and the solo boss open
/// it in place of themselves until he has one. Whether a name is free is for the server to say.
class UsernameScreen
{
public:
    /// In characters. The server has the same limit.
    static constexpr int maxNameLength = 16;

    explicit UsernameScreen(shell::Context& context);

    void OpenUsernameChooseBackground();
    void CloseUsernameChooseBackground();

private:
    void SendUsername();
    void OnUsernameSentCallback(int responseCode, const std::string& username, int score);

    shell::Context& context;
    /// The loading cover stops taps but not the Enter key, and a second request would cost the daily points twice.
    bool isSending = false;

    shell::Window usernameChooseBackground;
    shell::Input usernameField{usernameChooseBackground, "usernameField"};
    shell::Label errorText{usernameChooseBackground, "usernameError"};
    shell::Button sendButton{usernameChooseBackground, "usernameSend", [this] { SendUsername(); },
                             shell::ButtonColor::Green};
    shell::Button closeButton{usernameChooseBackground, "usernameClose", [this] { CloseUsernameChooseBackground(); }};

    engine::Owner owner;
};
}

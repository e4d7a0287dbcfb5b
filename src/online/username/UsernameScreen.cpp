/*
 * Runs the dialog for choosing a name, from typing to the server's answer. Typed text is cut to
 * the limit at once, a blank name is turned down without a request, and anything else is sent
 * together with the player's current statistics. `isSending` and the loading cover are set just
 * before the request and cleared first thing in its callback, so one request is under way at a
 * time.
 */
#include "online/username/UsernameScreen.h"

#include "net/API.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"

#include <QString>

namespace online
{
namespace
{
/// `text` is UTF-8, and is never cut inside a character.
std::string FirstCharacters(const std::string& text, int count)
{
    // UTF-32 has one element for each code point, so the cut counts those and not bytes: seventeen
    // times "é" is 34 bytes and comes back as sixteen, in 32 bytes. A shorter text comes back
    // whole.
    const std::u32string characters = QString::fromStdString(text).toStdU32String();
    return QString::fromStdU32String(characters.substr(0, count)).toStdString();
}

/// Knows the white space of every script.
bool IsBlank(const std::string& text)
{
    return QString::fromStdString(text).trimmed().isEmpty();
}
}

UsernameScreen::UsernameScreen(shell::Context& context)
    : context(context), usernameChooseBackground(context.root, "usernameDialog", context.sound), owner(context.loop)
{
    // The field itself is rewritten, so what the player sees is also what `SendUsername` reads
    // later.
    usernameField.onTyped.Subscribe([this]
                                    { usernameField.SetText(FirstCharacters(usernameField.Text(), maxNameLength)); });
}

void UsernameScreen::OpenUsernameChooseBackground()
{
    usernameChooseBackground.PopUp();
    errorText.SetText("");
    usernameField.SetText("");
}

void UsernameScreen::CloseUsernameChooseBackground()
{
    usernameChooseBackground.Close();
}

void UsernameScreen::SendUsername()
{
    if (isSending)
        return;
    context.sound.PlayButtonSound();
    // This comes before the cover and `isSending` are set, so returning here leaves nothing to
    // undo.
    if (IsBlank(usernameField.Text()))
    {
        errorText.SetText("Username cannot be empty!");
        return;
    }

    errorText.SetText("");
    context.ui.OpenLoading(true);
    isSending = true;
    const state::StatsManager& stats = context.stats;
    owner.Start(context.api.RegisterUsername({.uid = stats.GetUID(),
                                              .level = stats.GetLevel(),
                                              .username = usernameField.Text(),
                                              .score = stats.GetCurrentLeaderboardPoints(),
                                              .enemy = stats.GetTotalEnemiesSlayed(),
                                              .boss = stats.GetTotalBossesSlayed(),
                                              .maxdamage = stats.GetMaxDamageDealt()},
                                             std::bind_front(&UsernameScreen::OnUsernameSentCallback, this)));
}

void UsernameScreen::OnUsernameSentCallback(int responseCode, const std::string& username, int score)
{
    // Cleared whatever the outcome, so the player can try again after a failure or with another
    // name.
    isSending = false;
    context.ui.OpenLoading(false);
    if (net::IsServerFailure(responseCode))
    {
        errorText.SetText(shell::serverFailureText);
    }
    else if (net::IsRefusal(responseCode))
    {
        errorText.SetText("Username is taken!");
    }
    else if (net::IsSuccess(responseCode))
    {
        usernameChooseBackground.Hide();
        context.ui.OpenPopUp("Username is created succesfully!");
        // Stores the name that the callback delivers, not the text in the field.
        context.stats.SetUsername(username);
        // The sign is turned round on the way in: a score of -120 is stored as 120.
        context.stats.SetCurrentLeaderboardRankPoints(-score);
        context.ui.UpdateUsernameText();
    }
}
}

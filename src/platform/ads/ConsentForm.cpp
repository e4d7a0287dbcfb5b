/*
 * Keeps the player's answer about ads in memory and in a small text file. The file is read once at
 * construction; after that the answer in memory decides, and each new choice replaces both. Those
 * who asked wait in a list until a button is pressed.
 */
#include "platform/ads/ConsentForm.h"

#include "engine/core/Log.h"
#include "state/save/DataFolder.h"

namespace platform
{
namespace
{
constexpr const char* fileName = "adconsent.txt";
constexpr std::string_view accepted = "accepted";
constexpr std::string_view declined = "declined";

/// A file that holds neither word counts as no answer, so the player is asked again.
std::optional<bool> ReadAnswer(const state::DataFolder& folder)
{
    std::optional<std::string> stored;
    engine::RunGuarded([&] { stored = folder.Read(fileName); });
    // After a failed read `stored` is empty, which equals neither word, so that too counts as no
    // answer.
    if (stored != accepted && stored != declined)
        return std::nullopt;
    return stored == accepted;
}
}

ConsentForm::ConsentForm(shell::Widget& root, state::DataFolder& folder)
    : answer(ReadAnswer(folder)), writer(folder), background(root, "consent", shell::Initially::Hidden)
{
}

void ConsentForm::Ask(std::function<void()> onAnswered)
{
    // Several callers can wait for the same form, and one answer serves them all.
    waiting.push_back(std::move(onAnswered));
    if (!IsAnswered())
        currentChoiceText.SetText("You can change this in the settings.");
    else
        currentChoiceText.SetText(IsAccepted() ? "Ads are allowed at the moment."
                                               : "Ads are turned off at the moment.");
    background.Show();
}

void ConsentForm::Answer(bool isAccepted)
{
    // Set before the callbacks run, so they already see the new choice without waiting for the
    // file.
    answer = isAccepted;
    writer.LogFailures();
    writer.Replace(
        fileName, [isAccepted] { return std::string(isAccepted ? accepted : declined); },
        "The answer about ads could not be stored");
    background.Hide();
    // The list is emptied first, so a callback that asks again joins a new one instead of changing
    // the list being walked. The form is hidden before this for the same reason: hiding it later
    // would also hide the form just reopened.
    for (const auto& onAnswered : std::exchange(waiting, {}))
        onAnswered();
}
}

#pragma once

#include "shell/widgets/Widgets.h"
#include "state/save/FileWriter.h"

namespace platform
{
/// Asks whether the game may show ads, and remembers the answer in a file of its own for all servers and accounts.
class ConsentForm
{
public:
    ConsentForm(shell::Widget& root, state::DataFolder& folder);

    /// Shows the form. `onAnswered` runs once the player has chosen.
    void Ask(std::function<void()> onAnswered);

    bool IsAnswered() const { return answer.has_value(); }
    bool IsAccepted() const { return answer.value_or(false); }

private:
    void Answer(bool isAccepted);

    std::optional<bool> answer;
    /// The disk can keep a frame waiting for milliseconds.
    state::FileWriter writer;
    std::vector<std::function<void()>> waiting;

    shell::Panel background;
    shell::Label currentChoiceText{background, "currentChoiceText"};
    shell::Button accept{background, "consentAccept", [this] { Answer(true); }, shell::ButtonColor::Green};
    shell::Button decline{background, "consentDecline", [this] { Answer(false); }, shell::ButtonColor::LightBlue};
};
}

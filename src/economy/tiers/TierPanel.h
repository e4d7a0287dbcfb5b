#pragma once

#include "shell/widgets/Window.h"
#include "state/record/Ids.h"

namespace shell
{
struct Context;
}

namespace economy
{
/// What the four panels of the tier menu have in common: a window that is locked below character tier 2.
class TierPanel : public shell::Window
{
public:
    static constexpr int firstTier = 2;

    /// Its close button is named after it: "souls" has "soulsClose".
    TierPanel(shell::Context& context, const std::string& name);

    /// Shows the lock cover if it is due.
    void OpenUI();
    bool IsLocked() const;

    /// Takes the stones, unless the panel is locked or the player has too few.
    bool Spend(state::Stone stone, int price);
    void PlayPurchaseSounds();

private:
    shell::Context& context;
    shell::Button closeButton;
    shell::Panel lockedImage{*this, "lockedImage", shell::Initially::Hidden};
};
}

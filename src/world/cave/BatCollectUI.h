/*
 * Declares the cave screen with its bar, rune count and buttons, whose taps call the public
 * methods, while owner holds the subscriptions that keep the display current.
 */
#pragma once

#include "shell/Context.h"
#include "shell/widgets/Window.h"

namespace shell
{
class RewardMessages;
}

namespace world
{
class InfiniteRun;

/// The screen behind the HUD's cave button, on which caught bats become runes and a rune opens the cave.
class BatCollectUI
{
public:
    BatCollectUI(shell::Context& context, shell::RewardMessages& rewardMessages, InfiniteRun& infiniteRun);

    void OpenScreen();
    void CloseScreen();
    void Collect();
    void EnterCave();

private:
    void CheckCaveButton();
    void CheckHand();
    void UpdateUI();

    shell::Context& context;
    shell::RewardMessages& rewardMessages;
    InfiniteRun& infiniteRun;

    // Hangs on the HUD's button, not on the screen, so it can be seen while the screen is closed.
    shell::Panel handObject{context.ui.caveButton, "caveHand"};
    shell::Window screen{context.root, "caveScreen", context.sound};
    shell::Bar slider{screen, "batExp"};
    shell::Label batRunesOwnedText{screen, "batRunesOwned"};
    shell::Button collectButton{screen, "batCollect", [this] { Collect(); }};
    shell::Button caveEnterButton{screen, "caveEnter", [this] { EnterCave(); }};
    shell::Button closeButton{screen, "caveClose", [this] { CloseScreen(); }};
    // Declared last, so it is destroyed before the widgets that its listeners write to.
    engine::Owner owner{context.loop};
};
}

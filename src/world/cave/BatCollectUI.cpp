/*
 * Runs the cave screen and the HUD button that opens it. Opening the screen writes the current bat
 * and rune counts, and a change of runes writes them again. Collecting trades a full bar for a
 * rune, and entering hands over to InfiniteRun, which takes the rune.
 */
#include "world/cave/BatCollectUI.h"

#include "shell/rewards/RewardMessages.h"
#include "state/record/Constants.h"
#include "world/cave/InfiniteRun.h"

#include <fmt/core.h>

namespace world
{
using shell::ButtonColor;
using state::BATEXPMAX;

BatCollectUI::BatCollectUI(shell::Context& context, shell::RewardMessages& rewardMessages, InfiniteRun& infiniteRun)
    : context(context), rewardMessages(rewardMessages), infiniteRun(infiniteRun)
{
    context.ui.caveButton.OnTap(owner.Guard([this] { OpenScreen(); }));
    owner.Listen(context.stats.onBatRuneChanged, [this] { UpdateUI(); });
    owner.Listen(context.stats.onBatCollected, [this] { CheckCaveButton(); });
    // The events tell of changes alone, so the state as it stands at construction has to be shown
    // by hand.
    CheckCaveButton();
    CheckHand();
}

void BatCollectUI::OpenScreen()
{
    screen.Open();
    UpdateUI();
    // Recorded before CheckHand, so that the hand goes with the first opening.
    context.stats.SetCaveButtonClicked();
    CheckHand();
}

void BatCollectUI::CloseScreen()
{
    screen.Close();
}

void BatCollectUI::Collect()
{
    if (context.stats.GetBatExp() < BATEXPMAX)
        return;
    context.stats.CollectBatRune();
    rewardMessages.OpenRewardScreen({shell::RewardTypes::batrune, 1});
}

void BatCollectUI::EnterCave()
{
    if (context.stats.GetBatRune() < 1)
        return;
    // The rune is checked again and spent by EnterAgainButton, not here.
    screen.Hide();
    infiniteRun.EnterAgainButton();
}

void BatCollectUI::CheckCaveButton()
{
    context.ui.caveButton.Show(context.stats.GetIsFirstBatCollected());
}

void BatCollectUI::CheckHand()
{
    handObject.Show(!context.stats.GetCaveButtonClicked());
}

void BatCollectUI::UpdateUI()
{
    const int batExp = context.stats.GetBatExp();
    const int runes = context.stats.GetBatRune();
    slider.SetText(fmt::format("{}/{}", batExp, BATEXPMAX));
    slider.SetValue(batExp, BATEXPMAX);
    batRunesOwnedText.SetText(fmt::format("Bat runes owned: {}", runes));
    collectButton.SetOffered(batExp >= BATEXPMAX, ButtonColor::Green);
    caveEnterButton.SetOffered(runes > 0, ButtonColor::Orange);
}
}

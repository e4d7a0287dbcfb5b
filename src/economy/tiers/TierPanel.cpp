/*
 * Gives the tier panels their close button, lock cover and payment. The lock is read from the
 * stats on each call, but the cover is set only in OpenUI, so a panel has to be opened that way.
 */
#include "economy/tiers/TierPanel.h"

#include "shell/Context.h"

namespace economy
{
TierPanel::TierPanel(shell::Context& context, const std::string& name)
    : Window(context.root, name, context.sound), context(context),
      closeButton(
          *this, name + "Close", [this] { Close(); }, shell::ButtonColor::Red)
{
}

void TierPanel::OpenUI()
{
    lockedImage.Show(IsLocked());
    Open();
}

bool TierPanel::IsLocked() const
{
    return !context.stats.GetIsTierUnlocked(firstTier);
}

bool TierPanel::Spend(state::Stone stone, int price)
{
    // A price equal to the stock is accepted and leaves 0. When the result is false, nothing has
    // been taken.
    if (IsLocked() || context.stats.GetStone(stone) < price)
        return false;
    context.stats.AddPotionStone(stone, -price);
    return true;
}

void TierPanel::PlayPurchaseSounds()
{
    context.sound.PlayButtonSound();
    context.sound.PlayItemBuySound();
}
}

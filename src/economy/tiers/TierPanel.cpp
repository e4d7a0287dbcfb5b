#include "economy/tiers/TierPanel.h"

#include "shell/Context.h"

namespace economy
{
TierPanel::TierPanel(shell::Context& context, const std::string& name)
    : Panel(context.root, name, shell::Initially::Hidden), context(context),
      closeButton(
          *this, name + "Close", [this] { Close(); }, shell::ButtonColor::Red)
{
}

void TierPanel::Open()
{
    context.sound.PlayButtonSound();
    context.sound.PlayScreenPopUpSound();
    lockedImage.Show(IsLocked());
    Show();
}

void TierPanel::Close()
{
    context.sound.PlayButtonSound();
    Hide();
}

bool TierPanel::IsLocked() const
{
    return !context.stats.GetIsTierUnlocked(2);
}

bool TierPanel::Spend(state::Stone stone, int price)
{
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

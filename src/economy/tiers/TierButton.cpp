/*
 * Leads from a HUD button through a menu to one of four panels. What the HUD shows is derived from
 * the stats by CheckButton, at the start, on each tier update and when the menu opens. Each entry
 * hides the menu before its panel opens.
 */
#include "economy/tiers/TierButton.h"

#include "shell/Context.h"

namespace economy
{
TierButton::TierButton(shell::Context& context, shell::RewardMessages& rewardMessages)
    : context(context), enhancementUI(context, rewardMessages),
      tierButton(
          context.ui.gameNormalUIHolderFirst, "tierButton", [this] { OpenTierUpgradesScreen(); },
          shell::ButtonColor::Purple),
      menu(context.root, "tierMenu", context.sound), owner(context.loop)
{
    // The owner is declared last and so destroyed first, which ends the listening before the
    // widgets that CheckButton uses are gone.
    owner.Listen(context.stats.onTierUpdated, [this] { CheckButton(); });
    CheckButton();
}

void TierButton::CheckButton()
{
    tierButton.Show(context.stats.GetIsTierUnlocked(TierPanel::firstTier));
    tierButtonHandObject.Show(!context.stats.GetTierButtonClicked());
}

void TierButton::OpenTierUpgradesScreen()
{
    // Recorded before the refresh, which then hides the pointing hand.
    context.stats.SetTierButtonClicked();
    CheckButton();
    menu.Open();
}

void TierButton::CloseTierUpgradesScreen()
{
    menu.Close();
}

void TierButton::OpenExchange()
{
    menu.Hide();
    stoneExchangeSystem.Open();
}

void TierButton::OpenCraft()
{
    menu.Hide();
    buildingStoneUpgradeUI.OpenUI();
}

void TierButton::OpenSouls()
{
    menu.Hide();
    soulsUI.OpenUI();
}

void TierButton::OpenEnhancements()
{
    menu.Hide();
    enhancementUI.OpenUI();
}
}

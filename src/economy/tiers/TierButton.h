#pragma once

#include "economy/tiers/BuildingStoneUpgradeUI.h"
#include "economy/tiers/EnhancementUI.h"
#include "economy/tiers/SoulsUI.h"
#include "economy/tiers/StoneExchangeSystem.h"
#include "shell/widgets/Window.h"

namespace economy
{
/// The HUD button that appears at character tier 2, its menu, and the four panels behind it that spend the precious
/// stones. Closing a panel returns to the HUD, not to the menu.
class TierButton
{
public:
    TierButton(shell::Context& context, shell::RewardMessages& rewardMessages);

private:
    void CheckButton();
    void OpenTierUpgradesScreen();
    void CloseTierUpgradesScreen();
    void OpenExchange();
    void OpenCraft();
    void OpenSouls();
    void OpenEnhancements();

    shell::Context& context;
    StoneExchangeSystem stoneExchangeSystem{context};
    BuildingStoneUpgradeUI buildingStoneUpgradeUI{context};
    SoulsUI soulsUI{context};
    EnhancementUI enhancementUI;

    shell::Button tierButton;
    shell::Panel tierButtonHandObject{tierButton, "tierButtonHand"};

    shell::Window menu;
    shell::Button exchangeEntry{menu, "openExchange", [this] { OpenExchange(); }, shell::ButtonColor::Orange};
    shell::Button craftEntry{menu, "openCraft", [this] { OpenCraft(); }, shell::ButtonColor::Green};
    shell::Button soulsEntry{menu, "openSouls", [this] { OpenSouls(); }, shell::ButtonColor::Purple};
    shell::Button enhancementsEntry{menu, "openEnhancements", [this] { OpenEnhancements(); }};
    shell::Button menuClose{menu, "tierMenuClose", [this] { CloseTierUpgradesScreen(); }, shell::ButtonColor::Red};
    engine::Owner owner;
};
}

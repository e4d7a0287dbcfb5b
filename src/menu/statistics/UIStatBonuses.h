/*
 * Lays out the statistics window and the button that opens it. The widgets are built by their
 * member initialisers, which read the context and the window, so these two must stay declared
 * ahead of whatever uses them. The button handlers capture `this`, so the object must not be
 * copied or moved away from its place.
 */
#pragma once

#include "shell/Context.h"
#include "shell/widgets/Window.h"

namespace menu
{
/// The statistics panel: the hero's bonuses, lifetime totals and drop chances, as they stood when it was opened.
class UIStatBonuses
{
public:
    // In the initialisers further down, `context` means the member and not this parameter, so the
    // member has to be set before they run.
    explicit UIStatBonuses(shell::Context& context) : context(context) {}

    // Each call fills the labels anew, so closing and reopening the window brings the numbers up
    // to date.
    void OpenStatsBackground();
    void CloseStatsBackground();

private:
    void UpdateAllTexts();

    shell::Context& context;

    shell::Button infoButton{context.ui.leftButtons, "statisticsButton", [this] { OpenStatsBackground(); },
                             shell::ButtonColor::DarkBlue};
    shell::Window statsBackground{context.root, "statistics", context.sound};
    // The labels get no text here. A new one also needs its line in UpdateAllTexts, or it stays
    // without any.
    shell::Label usernameText{statsBackground, "statsUsername"};
    shell::Label tierText{statsBackground, "statsTier"};
    shell::Label damageBonusText{statsBackground, "statsDamageBonus"};
    shell::Label armorBonusText{statsBackground, "statsArmorBonus"};
    shell::Label attackSpeedBonusText{statsBackground, "statsAttackSpeedBonus"};
    shell::Label moveSpeedBonusText{statsBackground, "statsMoveSpeedBonus"};
    shell::Label critChanceBonusText{statsBackground, "statsCritChanceBonus"};
    shell::Label critDamageBonusText{statsBackground, "statsCritDamageBonus"};
    shell::Label expBonusText{statsBackground, "statsExpBonus"};
    shell::Label coinBonusText{statsBackground, "statsCoinBonus"};
    shell::Label maxDamageDealtText{statsBackground, "statsMaxDamageDealt"};
    shell::Label totalEnemiesSlayedText{statsBackground, "statsTotalEnemiesSlayed"};
    shell::Label totalBossesSlayedText{statsBackground, "statsTotalBossesSlayed"};
    shell::Label buildingStoneDropChanceText{statsBackground, "statsBuildingStoneDropChance"};
    shell::Label soulStoneDropChanceText{statsBackground, "statsSoulStoneDropChance"};
    shell::Label enhancementStoneDropChanceText{statsBackground, "statsEnhancementStoneDropChance"};
    shell::Label armorPenText{statsBackground, "statsArmorPen"};
    shell::Button closeButton{statsBackground, "statisticsClose", [this] { CloseStatsBackground(); }};
};
}

/*
 * Writes the hero's numbers into the labels of the statistics window whenever it is opened.
 * UpdateAllTexts reads them from the stats, and the helpers below bring multipliers and
 * probabilities into percent form.
 */
#include "menu/statistics/UIStatBonuses.h"

#include "engine/text/FormatNumber.h"
#include "shell/hud/StatusTexts.h"
#include "shell/widgets/Texts.h"

namespace menu
{
using engine::FormatFixed;
using engine::GetNumberFormat;
using shell::PercentText;

namespace
{
// Shows only what a multiplier adds to the base: 1.25 passes 0.25 to PercentText, 1 passes zero,
// and anything below 1 passes a negative number.
std::string Bonus(double multiplier)
{
    return PercentText(multiplier - 1);
}

// Takes a fraction and puts the percent sign in front, with one decimal: 0.025 becomes "%2.5".
std::string Chance(float chance)
{
    return "%" + FormatFixed(chance * 100, 1);
}
}

void UIStatBonuses::OpenStatsBackground()
{
    statsBackground.Open();
    UpdateAllTexts();
}

void UIStatBonuses::CloseStatsBackground()
{
    statsBackground.Close();
}

void UIStatBonuses::UpdateAllTexts()
{
    const state::StatsManager& stats = context.stats;
    usernameText.SetText(shell::UsernameText(stats));
    tierText.SetText(shell::TierText(stats));
    damageBonusText.SetText("Damage: " + Bonus(stats.GetDamage().multiplier));
    armorBonusText.SetText("Armor: " + Bonus(stats.GetArmor().multiplier));
    // This value is not a multiplier, and neither are the two crit values below, so nothing is
    // subtracted: a crit chance of 0.2 is passed on as 0.2, whereas Bonus would make it -0.8.
    attackSpeedBonusText.SetText("Attack speed: " + PercentText(stats.GetAttackSpeed().value));
    moveSpeedBonusText.SetText("Move speed: " + Bonus(stats.GetMoveSpeed().multiplier));
    critChanceBonusText.SetText("Crit chance: " + PercentText(stats.GetCritChance()));
    critDamageBonusText.SetText("Crit damage: " + PercentText(stats.GetCritDamageBonus()));
    expBonusText.SetText("Exp: " + Bonus(stats.GetExpBonusForStats()));
    coinBonusText.SetText("Coin: " + Bonus(stats.GetCoinBonusForStats()));
    maxDamageDealtText.SetText("Max damage dealt: " + GetNumberFormat(stats.GetMaxDamageDealt()));
    totalEnemiesSlayedText.SetText("Total enemies slayed: " + GetNumberFormat(stats.GetTotalEnemiesSlayed()));
    totalBossesSlayedText.SetText("Total bosses slayed: " + GetNumberFormat(stats.GetTotalBossesSlayed()));
    buildingStoneDropChanceText.SetText("Gear nut drop chance: " + Chance(stats.GetBuildingStoneDropChance()));
    soulStoneDropChanceText.SetText("Soul piece drop chance: " + Chance(stats.GetSoulStoneDropChance()));
    enhancementStoneDropChanceText.SetText("Oyser drop chance: " + Chance(stats.GetEnhancementStoneDropChance()));
    armorPenText.SetText("Armor pen: " + Bonus(stats.GetArmorPen().multiplier));
}
}

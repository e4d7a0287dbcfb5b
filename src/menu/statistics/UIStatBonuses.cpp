#include "menu/statistics/UIStatBonuses.h"

#include "engine/text/FormatNumber.h"
#include "engine/text/Markup.h"

namespace menu
{
using engine::FormatFixed;
using engine::GetNumberFormat;

namespace
{
std::string Percent(double share)
{
    return "%" + FormatFixed(share * 100);
}

std::string Bonus(double multiplier)
{
    return Percent(multiplier - 1);
}

std::string Chance(float chance)
{
    return "%" + FormatFixed(chance * 100, 1);
}
}

void UIStatBonuses::OpenStatsBackground()
{
    context.sound.PlayButtonSound();
    context.sound.PlayScreenPopUpSound();
    statsBackground.Show();
    UpdateAllTexts();
}

void UIStatBonuses::CloseStatsBackground()
{
    context.sound.PlayButtonSound();
    statsBackground.Hide();
}

void UIStatBonuses::UpdateAllTexts()
{
    const state::StatsManager& stats = context.stats;
    usernameText.SetText(stats.GetIsUsernameChosen() ? "<sprite=0>" + engine::PlainText(stats.GetUsername()) : "");
    tierText.SetText("<sprite=0>Tier " + FormatFixed(stats.GetCharacterTierLevel()));
    damageBonusText.SetText("Damage: " + Bonus(stats.GetDamage().multiplier));
    armorBonusText.SetText("Armor: " + Bonus(stats.GetArmor().multiplier));
    attackSpeedBonusText.SetText("Attack speed: " + Percent(stats.GetAttackSpeed().value));
    moveSpeedBonusText.SetText("Move speed: " + Bonus(stats.GetMoveSpeed().multiplier));
    critChanceBonusText.SetText("Crit chance: " + Percent(stats.GetCritChance()));
    critDamageBonusText.SetText("Crit damage: " + Percent(stats.GetCritDamageBonus()));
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

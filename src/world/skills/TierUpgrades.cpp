/*
 * Fills one row for each tier on sale, keeps the rows in step with the player's stats and carries
 * out the purchase. A tap on a row goes to RequestTierUpgrade, which opens a confirmation, and its
 * Yes button goes on to UpgradeTierTo, which pays and refreshes the rows. Both steps ask
 * CanUpgradeTo, the one place that decides whether a tier can be bought. Prices and rows share one
 * index, the tier less the first tier for sale.
 */
#include "world/skills/TierUpgrades.h"

#include "engine/text/FormatNumber.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"

#include <fmt/core.h>

namespace world
{
namespace
{
using shell::ButtonColor;

// Tier 1 is what the player starts below the shop with, so it has no price and no row: tier 2 has
// index 0 and tier 5 has index 3.
constexpr int firstTierForSale = 2;
// A fraction: 0.005 is the 0.5 percent that the info page promises, so the two have to change
// together.
constexpr float dropChancePerTier = 0.005f;

// Ordered by tier, coins before level. If the highest tier is raised without a new entry here, the
// array is filled up with zeros and the new tier costs nothing.
constexpr std::array<TierUpgrades::Cost, state::maxCharacterTier - firstTierForSale + 1> costs{
    {{2.5e12, 100}, {2.5e14, 180}, {2.5e15, 240}, {2.5e16, 280}}};

/// A line of the info page, and the tiers that bring it.
struct Benefit
{
    int firstTier;
    int lastTier;
    const char* icon;
    const char* text;
};

// Both tier bounds are inclusive, so tier 2 shows five lines, tier 3 seven, and tiers 4 and 5 six
// each. These are texts only: no effect is computed from them, and a changed effect needs its text
// changed by hand.
constexpr std::array<Benefit, 9> allBenefits{{
    {2, 5, "icons/damage", "Damage <color=green>x4</color>"},
    {2, 5, "icons/health", "Health <color=green>x2</color>"},
    {3, 5, "icons/coins", "Coins and exp from enemies <color=green>x4</color>"},
    {3, 5, "icons/enemy", "Enemy and boss health <color=green>%-5</color>"},
    {3, 5, "icons/hourglass", "Skill cooldowns <color=green>%-5</color>"},
    {2, 5, "icons/boost-drop", "Precious item drop chance <color=green>%+0.5</color>"},
    {2, 2, "icons/tier", "Opens <color=green>exchange, craft, souls and enhancements</color>"},
    {2, 2, "icons/map", "Opens the <color=green>Tier 2 maps</color>"},
    {3, 3, "icons/map", "Opens the <color=green>Tier 3 maps</color>"},
}};
}

const TierUpgrades::Cost& TierUpgrades::CostOf(int tier)
{
    // Throws std::out_of_range for a tier that is not for sale; tier 1 gives -1, which becomes a
    // huge index.
    return costs.at(tier - firstTierForSale);
}

TierUpgrades::TierUpgrades(shell::Context& context, shell::Widget& screen)
    : context(context), rows(screen, "tierRows"), tierAreYouSureScreen(screen, "tierConfirm", context.sound),
      infoScreen(screen, "tierInfo", context.sound)
{
    // The rows have to exist before RowOf can hand out references to them. Only fixed texts and
    // handlers are set here; locks, prices and button states wait for UpdateAllTierUIs.
    rows.Resize(costs.size());
    for (int tier = firstTierForSale; tier <= state::maxCharacterTier; ++tier)
    {
        Row& row = RowOf(tier);
        row.numberText.SetText(std::to_string(tier));
        row.levelText.SetText(fmt::format("Upgrade your tier to: {}", tier));
        row.descriptionText.SetText(
            fmt::format("You need at least: <color=green>{}</color> level to increase your tier.", CostOf(tier).level));
        row.upgradeButton.OnTap([this, tier] { RequestTierUpgrade(tier); });
        row.infoButton.OnTap([this, tier] { OpenTierInfoScreen(tier); });
    }
}

void TierUpgrades::UpdateAllTierUIs()
{
    for (int tier = firstTierForSale; tier <= state::maxCharacterTier; ++tier)
        UpdateTierUI(tier);
}

TierUpgrades::Row& TierUpgrades::RowOf(int tier)
{
    return rows[tier - firstTierForSale];
}

void TierUpgrades::UpdateTierUI(int tier)
{
    const bool isOwned = context.stats.GetIsTierUnlocked(tier);
    // A tier is locked until the one before it is owned. With tier 3 reached, row 4 shows its
    // price and row 5 says "Tier 4 Needed".
    const bool isLocked = !context.stats.GetIsTierUnlocked(tier - 1);
    RowOf(tier).lockObject.Show(isLocked);

    shell::Button& button = RowOf(tier).upgradeButton;
    // Only an owned tier disables its button. One that is locked or too dear is not disabled here,
    // and RequestTierUpgrade turns its taps down.
    button.SetEnabled(!isOwned);
    // An owned tier fails CanUpgradeTo, so it is let through separately; otherwise it would look
    // like one the player cannot afford.
    button.SetOffered(isOwned || CanUpgradeTo(tier), ButtonColor::Yellow);
    if (isLocked)
        button.SetText(fmt::format("Tier {} Needed", tier - 1));
    else if (isOwned)
        button.SetText("Upgraded");
    else
        button.SetText(shell::AmountText(CostOf(tier).coins));
}

bool TierUpgrades::CanUpgradeTo(int tier) const
{
    const state::StatsManager& stats = context.stats;
    // The equality makes the player buy tiers in order and each only once: at tier 2 only tier 3
    // passes. Exactly the price and exactly the level are enough.
    return stats.GetCharacterTierLevel() == tier - 1 && stats.GetCoin() >= CostOf(tier).coins &&
           stats.GetLevel() >= CostOf(tier).level;
}

void TierUpgrades::RequestTierUpgrade(int tier)
{
    if (!CanUpgradeTo(tier))
        return;
    question.SetText(
        fmt::format("Upgrade to tier {} for <sprite=\"coin\">{}?", tier, engine::GetNumberFormat(CostOf(tier).coins)));
    // All rows share this one Yes button, so it learns the tier anew with each request.
    tierUpgradeYesButton.OnTap([this, tier] { UpgradeTierTo(tier); });
    tierAreYouSureScreen.Open();
}

void TierUpgrades::CloseTierAreYouSure()
{
    tierAreYouSureScreen.Close();
}

void TierUpgrades::UpgradeTierTo(int tier)
{
    // Checked again because the coins may have been spent since the question was asked, and
    // because a second tap on Yes must not pay twice: the first has already raised the tier.
    if (!CanUpgradeTo(tier))
        return;
    context.sound.PlayButtonSound();
    // SetCoin takes a change rather than a new balance, hence the minus sign.
    context.stats.SetCoin(-CostOf(tier).coins);
    context.stats.IncreaseCharacterTierLevel();
    context.stats.SetBuildingStoneDropChance(dropChancePerTier);
    context.stats.SetSoulStoneDropChance(dropChancePerTier);
    context.stats.SetEnhancementStoneDropChance(dropChancePerTier);
    tierAreYouSureScreen.Hide();
    context.ui.OpenPopUp("Tier has been upgraded!");
    // One purchase touches several rows: it unlocks the next one and leaves fewer coins to measure
    // the others against.
    UpdateAllTierUIs();
}

void TierUpgrades::OpenTierInfoScreen(int tier)
{
    infoTitle.SetText(fmt::format("Tier {}", tier));
    std::vector<Benefit> brought;
    std::ranges::copy_if(allBenefits, std::back_inserter(brought),
                         [tier](const Benefit& benefit)
                         { return tier >= benefit.firstTier && tier <= benefit.lastTier; });
    // The matches are gathered first because the number of labels has to be set before they are
    // filled.
    benefits.Resize(brought.size());
    for (std::size_t i = 0; i < brought.size(); ++i)
    {
        benefits[i].SetIcon(brought[i].icon);
        benefits[i].SetText(brought[i].text);
    }
    infoScreen.Open();
}

void TierUpgrades::CloseTierInfoScreen()
{
    infoScreen.Close();
}
}

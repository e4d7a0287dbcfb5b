/*
 * Fills one row per building upgrade with fixed wording and the current level, bonus and price,
 * and sells the next level for gears. Levels and gears are read from the statistics whenever they
 * are needed, so the panel holds no copy. It does not listen for changes: the numbers are
 * refreshed on opening and after a purchase made here.
 */
#include "economy/tiers/BuildingStoneUpgradeUI.h"

#include "engine/text/FormatNumber.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"

#include <fmt/core.h>

namespace economy
{
namespace
{
using engine::Index;
using state::BuildingUpgrade;

constexpr int BASEUPGRADECOST = 1;

// The fixed text of one row. The unit follows the amount in the bonus line, and isPercentage
// chooses how that amount is written.
struct Wording
{
    const char* name;
    const char* description;
    const char* unit;
    bool isPercentage = false;
};

// Looked up by the index of the upgrade's id, so the entries must keep the order of those indices.
// The size comes from allBuildingUpgrades: a new upgrade without an entry here would still
// compile, but with null texts.
constexpr std::array<Wording, state::allBuildingUpgrades.size()> wordings{{
    {"Market Upgrade",
     "<color=green>Shop item levels increase by 1.</color> (The price of the items also increase accordingly.)",
     "market item level"},
    {"Chest Upgrade",
     "<color=green>Chest item levels increase by 1.</color> (The health of dungeon bosses also increase 2 times.)",
     "chest item level"},
    {"Book Timer Upgrade", "<color=green>Books offline earnings time limit increases by 1 hour.</color>",
     "more offline book hours"},
    {"Dungeon(Chest) Upgrade",
     "<color=green>Chest drops from dungeons increase by 1.</color> "
     "(The health of dungeon bosses also increase 2 times.)",
     "chest drop from dungeons"},
    {"Book Income Upgrade", "<color=green>Books earnings increase by %150.</color>", "more books earnings.", true},
    {"Offline Hunt Upgrade", "<color=green>Reduce offline enemy slay time by 1 second.</color>",
     "second reduced enemy slay time while offline."},
}};

int GetUpgradeCost(int level)
{
    // The price grows by one gear per level: the step from level 0 costs 1, the step from level 4
    // costs 5. The addition saturates instead of overflowing.
    return engine::SaturatingAdd(level, BASEUPGRADECOST);
}

std::string GetCurrentBonusText(const Wording& wording, double bonus)
{
    const std::string amount = wording.isPercentage ? shell::PercentText(bonus) : engine::FormatFixed(bonus);
    return fmt::format("Current bonus: <color=green>{} {}</color>", amount, wording.unit);
}
}

BuildingStoneUpgradeUI::BuildingStoneUpgradeUI(shell::Context& context) : context(context)
{
    rows.Resize(wordings.size());
    for (const BuildingUpgrade id : state::allBuildingUpgrades)
    {
        UpgradeRow& row = rows[Index(id)];
        row.icon.SetIcon(fmt::format("icons/building-{}", Index(id)));
        row.nameText.SetText(wordings.at(Index(id)).name);
        row.descriptionText.SetText(wordings.at(Index(id)).description);
        // The id is captured by value because the loop variable is gone when the tap comes.
        row.updateButton.OnTap([this, id] { Upgrade(id); });
    }
}

void BuildingStoneUpgradeUI::OpenUI()
{
    UpdateUI();
    background.OpenUI();
}

void BuildingStoneUpgradeUI::UpdateUI()
{
    const int gears = context.stats.GetStone(state::Stone::Gear);
    buildingStoneText.SetText(std::to_string(gears));
    for (const BuildingUpgrade id : state::allBuildingUpgrades)
    {
        const state::StoneBuilding& building = context.stats.GetBuildingStoneUpgrades().at(Index(id));
        UpgradeRow& row = rows[Index(id)];
        row.currentBonusText.SetText(
            GetCurrentBonusText(wordings.at(Index(id)), context.stats.GetBuildingStoneUpgradeBonus(id)));
        row.ShowLevel(building.currentLevel, building.maxLevel, GetUpgradeCost(building.currentLevel), gears);
    }
}

void BuildingStoneUpgradeUI::Upgrade(BuildingUpgrade id)
{
    const state::StoneBuilding& building = context.stats.GetBuildingStoneUpgrades().at(Index(id));
    // The level is tested first, so at the maximum the condition short-circuits and Spend is not
    // called. The price uses the level before the increase, the same one that UpdateUI showed.
    if (building.currentLevel >= building.maxLevel ||
        !background.Spend(state::Stone::Gear, GetUpgradeCost(building.currentLevel)))
        return;
    context.stats.IncreaseBuildingStoneUpgradeLevel(id);
    background.PlayPurchaseSounds();
    rows[Index(id)].Pulse();
    UpdateUI();
}
}

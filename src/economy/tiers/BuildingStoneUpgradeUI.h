#pragma once

#include "economy/tiers/TierPanel.h"
#include "economy/tiers/UpgradeRow.h"

namespace economy
{
/// The craft panel: six lasting upgrades of the town's services, bought with gears.
class BuildingStoneUpgradeUI
{
public:
    explicit BuildingStoneUpgradeUI(shell::Context& context);

    void OpenUI();

private:
    void UpdateUI();
    void Upgrade(state::BuildingUpgrade id);

    shell::Context& context;
    TierPanel background{context, "craft"};
    shell::Label buildingStoneText{background, "balanceText"};
    shell::Rows<UpgradeRow> rows{background, "craftRows"};
};
}

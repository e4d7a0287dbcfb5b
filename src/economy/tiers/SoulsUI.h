#pragma once

#include "economy/tiers/TierPanel.h"
#include "economy/tiers/UpgradeRow.h"
#include "shell/widgets/Window.h"

namespace economy
{
/// The souls panel: ten lasting bonuses, opened one by one in a random order and then raised level by level. Its first
/// row opens the next soul; the owned ones follow in the order in which they were opened.
class SoulsUI
{
public:
    explicit SoulsUI(shell::Context& context);

    void OpenUI();

private:
    // Members, not private to the file: the building upgrades beside it have a cost rule of the same names.
    static constexpr int BASEUPGRADECOST = 1;

    static int GetUpgradeCost(int level);
    void UpdateUI();
    void AddRandomSoul();
    void Upgrade(state::SoulId id, UpgradeRow& row);
    bool GetIsAllSoulsUnlocked() const;
    int GetRandomOpenCost() const;
    void OpenSoulsInfo();
    void CloseSoulsInfo();

    shell::Context& context;
    TierPanel background{context, "souls"};
    shell::Label soulsText{background, "balanceText"};
    shell::Rows<UpgradeRow> rows{background, "soulRows"};
    shell::Button infoButton{background, "soulsInfoButton", [this] { OpenSoulsInfo(); }};

    shell::Window infoTab{background, "soulsInfo"};
    shell::Rows<UpgradeRow> infoRows{infoTab, "soulInfoRows"};
    shell::Button infoClose{infoTab, "soulsInfoClose", [this] { CloseSoulsInfo(); }, shell::ButtonColor::Red};
};
}

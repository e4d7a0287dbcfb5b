/*
 * Keeps a list of tier rows and two windows that all rows share, one to confirm a purchase and one
 * to list what a tier brings. The owning screen passes in the widget they are built on and calls
 * UpdateAllTierUIs when the stats may have changed. Neither window remembers a tier: it is filled
 * for one each time it opens.
 */
#pragma once

#include "shell/widgets/Window.h"

namespace shell
{
// A declaration is enough here, as the class holds only a reference.
struct Context;
}

namespace world
{
/// The page of the skills screen that sells character tiers 2 to 5, each for coins and from a hero level on.
class TierUpgrades
{
public:
    struct Cost
    {
        // A double because prices run up to 2.5e16, far beyond a 32-bit int.
        double coins;
        int level;
    };

    static const Cost& CostOf(int tier);

    TierUpgrades(shell::Context& context, shell::Widget& screen);

    void UpdateAllTierUIs();
    void CloseAllInfoScreens() { infoScreen.Hide(); }

private:
    struct Row : shell::Panel
    {
        using Panel::Panel;

        shell::Label numberText{*this, "numberText"};
        shell::Label levelText{*this, "levelText"};
        shell::Label descriptionText{*this, "descriptionText"};
        shell::Button upgradeButton{*this, "upgradeButton"};
        shell::Panel lockObject{*this, "lock"};
        shell::Button infoButton{*this, "infoButton"};
    };

    Row& RowOf(int tier);
    void UpdateTierUI(int tier);
    bool CanUpgradeTo(int tier) const;
    void RequestTierUpgrade(int tier);
    void CloseTierAreYouSure();
    void UpgradeTierTo(int tier);
    void OpenTierInfoScreen(int tier);
    void CloseTierInfoScreen();

    shell::Context& context;
    shell::Rows<Row> rows;

    shell::Window tierAreYouSureScreen;
    shell::Label question{tierAreYouSureScreen, "question"};
    // Has no handler yet, because the tier is known only once RequestTierUpgrade binds it.
    shell::Button tierUpgradeYesButton{tierAreYouSureScreen, "tierUpgradeYes", {}, shell::ButtonColor::Green};
    shell::Button noButton{tierAreYouSureScreen, "tierUpgradeNo", [this] { CloseTierAreYouSure(); },
                           shell::ButtonColor::Red};

    shell::Window infoScreen;
    shell::Label infoTitle{infoScreen, "titleText"};
    shell::Rows<shell::Label> benefits{infoScreen, "tierBenefits"};
    shell::Button infoClose{infoScreen, "tierInfoClose", [this] { CloseTierInfoScreen(); }, shell::ButtonColor::Red};
};
}

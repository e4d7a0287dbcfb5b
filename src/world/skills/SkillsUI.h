/*
 * Ties the skills window, its tabs, two lists of skill rows and the tier page to handlers on one
 * object. Taps reach it through lambdas that hold its address, so it has to stay where it was
 * built. A reset goes from resetButton through RequestSkillReset to a confirmation window, whose
 * buttons lead to ResetSkills or AreYouSureScreenClose. The widgets are built in the order of
 * their declaration, so a parent has to stand above its children.
 */
#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Window.h"
#include "state/record/Ids.h"
#include "world/skills/TierUpgrades.h"

namespace world
{
/// The screen on which the player spends skill points, buys them back for gems and raises the character tier, with its
/// HUD button and the dot that says there are points to spend.
class SkillsUI
{
public:
    static constexpr int SKILLRESETGEMCOST = 2000;

    explicit SkillsUI(shell::Context& context);

    /// The skill bar redraws itself on this.
    engine::Event<> onActiveSkillsChanged;

private:
    // The inherited constructors let a row be built like a plain panel; each child then attaches
    // itself to that row under its own name.
    struct SkillRow : shell::Panel
    {
        using Panel::Panel;

        shell::Picture icon{*this, "icon"};
        shell::Label levelText{*this, "levelText"};
        shell::Label nameText{*this, "nameText"};
        shell::Label cooldownText{*this, "cooldownText"};
        shell::Label descriptionText{*this, "descriptionText"};
        shell::Button upgradeButton{*this, "upgradeButton"};
    };

    void OpenSkillsBackground();
    void CloseSkillsBackground();
    void OpenActivePassive(int page);
    void UpdateSkillPoints();
    void CheckSkillNotification();
    shell::Rows<SkillRow>& RowsOf(state::SkillType type);
    void UpdateRows(state::SkillType type);
    void UpgradeSkill(state::SkillType type, std::size_t index);

    bool CanPayForReset() const;
    void UpdateResetButtonSprite();
    void RequestSkillReset();
    void AreYouSureScreenClose();
    void ResetSkills();

    shell::Context& context;
    shell::Button skillsButton;
    shell::Panel notificationObject{skillsButton, "skillsDot"};

    shell::Window skillsBackground;
    shell::Button closeButton{skillsBackground, "skillsClose", [this] { CloseSkillsBackground(); },
                              shell::ButtonColor::Red};
    // The handler gets only a page number, so the order of these captions and the pages that
    // OpenActivePassive tells apart have to change together.
    shell::Tabs pages{skillsBackground,
                      "skillTabs",
                      {{.text = "Active"}, {.text = "Passive"}, {.text = "Tiers"}},
                      shell::ButtonColor::Orange,
                      [this](int page) { OpenActivePassive(page); }};
    shell::Label skillPointsText{skillsBackground, "skillPointsText"};
    shell::Rows<SkillRow> activeRows{skillsBackground, "activeSkillRows"};
    shell::Rows<SkillRow> passiveRows{skillsBackground, "passiveSkillRows"};
    // Keeps a reference to the context and builds its rows and windows on skillsBackground, so
    // both have to be declared above it.
    TierUpgrades tiers{context, skillsBackground};

    shell::Button resetButton{skillsBackground, "skillReset", [this] { RequestSkillReset(); }};
    shell::Label resetPriceText{skillsBackground, "resetPriceText"};
    shell::Window areYouSureScreen{skillsBackground, "skillResetConfirm"};
    shell::Label resetQuestion{areYouSureScreen, "question"};
    shell::Button resetYes{areYouSureScreen, "skillResetYes", [this] { ResetSkills(); }, shell::ButtonColor::Green};
    shell::Button resetNo{areYouSureScreen, "skillResetNo", [this] { AreYouSureScreenClose(); },
                          shell::ButtonColor::Red};
    // Declared last and so destroyed first, while the widgets above still exist.
    engine::Owner owner;
};
}

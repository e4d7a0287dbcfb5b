/*
 * Shows the skills in two lists and spends points and gems on them. The lists are drawn from the
 * stats by UpdateRows when the window opens and after an upgrade or a reset, while the point
 * count, the reset button and the notification follow events. Upgrades and resets check the price
 * again when they are carried out, whatever the button showed. Changes go to the stats first and
 * the rows are redrawn after.
 */
#include "world/skills/SkillsUI.h"

#include "shell/Context.h"
#include "shell/widgets/Texts.h"
#include "world/skills/SkillTexts.h"

#include <fmt/core.h>

namespace world
{
namespace
{
using shell::ButtonColor;
using state::SkillType;

// Decides both how the button looks and whether a tap counts, so the two cannot disagree on the
// rule. At level 3 of 5 with a price of 2, it takes at least 2 points.
bool CanUpgrade(const state::Skill& skill, int skillPoints)
{
    return skill.level < skill.maxLevel && skillPoints >= skill.upgradePrice;
}
}

SkillsUI::SkillsUI(shell::Context& context)
    : context(context),
      skillsButton(context.ui.gameNormalUIHolderSecond, "skillsButton", [this] { OpenSkillsBackground(); }),
      skillsBackground(context.root, "skills", context.sound), owner(context.loop)
{
    resetPriceText.SetText(shell::CountText(SKILLRESETGEMCOST));
    resetQuestion.SetText(fmt::format("Reset every skill for <sprite=\"gem\">{}?\nYou get one skill point per level.",
                                      SKILLRESETGEMCOST));
    // The listeners below hear of later changes, so the first state is drawn by hand.
    UpdateSkillPoints();
    CheckSkillNotification();
    owner.Listen(context.stats.onSkillPointsUpdated, [this] { UpdateSkillPoints(); });
    owner.Listen(context.stats.onLevelUp, [this] { CheckSkillNotification(); });
    // The amount is ignored, because the button compares the gems in the stats with the price.
    owner.Listen(context.stats.onGemUpdated, [this](double /*amount*/) { UpdateResetButtonSprite(); });
}

void SkillsUI::OpenSkillsBackground()
{
    // Has to come first: UpdateResetButtonSprite does nothing while the window is not shown.
    skillsBackground.PopUp();
    OpenActivePassive(0);
    UpdateRows(SkillType::active);
    UpdateRows(SkillType::passive);
    // Opening the window puts the mark away even if points are left. It can return at the next
    // level-up.
    notificationObject.Hide();
    areYouSureScreen.Hide();
    UpdateResetButtonSprite();
    tiers.UpdateAllTierUIs();
    tiers.CloseAllInfoScreens();
}

void SkillsUI::CloseSkillsBackground()
{
    skillsBackground.Close();
}

void SkillsUI::OpenActivePassive(int page)
{
    context.sound.PlayButtonSound();
    pages.Choose(page);
}

void SkillsUI::UpdateSkillPoints()
{
    skillPointsText.SetText(fmt::format("Skill Points: {}", context.stats.GetSkillPoints()));
}

void SkillsUI::CheckSkillNotification()
{
    notificationObject.Show(context.stats.GetSkillPoints() > 0);
}

shell::Rows<SkillsUI::SkillRow>& SkillsUI::RowsOf(SkillType type)
{
    return type == SkillType::active ? activeRows : passiveRows;
}

// Row i stands for skill i of that type, and the whole list is redrawn each time, since points
// spent on one skill can put others out of reach.
void SkillsUI::UpdateRows(SkillType type)
{
    const std::vector<state::Skill>& skills = context.stats.GetSkills(type);
    RowsOf(type).Resize(skills.size());
    for (std::size_t i = 0; i < skills.size(); ++i)
    {
        const state::Skill& skill = skills[i];
        SkillRow& row = RowsOf(type)[i];
        row.icon.SetIcon(fmt::format("icons/{}-{}", type == SkillType::active ? "skill" : "passive", skill.id));
        row.levelText.SetText(std::to_string(skill.level));
        row.nameText.SetText(skill.skillName);
        row.cooldownText.SetText(DescribeCooldown(skill));
        row.descriptionText.SetText(DescribeSkill(skill));
        row.upgradeButton.SetText(skill.level < skill.maxLevel ? fmt::format("{} Skill Points", skill.upgradePrice)
                                                               : "Max");
        row.upgradeButton.SetOffered(CanUpgrade(skill, context.stats.GetSkillPoints()), ButtonColor::Purple);
        // Keeps the type and the index, not the skill, so the tap looks the skill up afresh.
        row.upgradeButton.OnTap([this, type, i] { UpgradeSkill(type, i); });
    }
}

void SkillsUI::UpgradeSkill(SkillType type, std::size_t index)
{
    const state::Skill& skill = context.stats.GetSkills(type).at(index);
    if (!CanUpgrade(skill, context.stats.GetSkillPoints()))
        return;
    // Paid before the upgrade, so the price is the one CanUpgrade has just compared. It goes in as
    // a negative amount.
    context.stats.SetSkillPoints(-skill.upgradePrice);
    context.stats.UpgradeSkill(skill);
    context.sound.PlayButtonSound();
    context.sound.PlaySkillOpenSound();
    RowsOf(type)[index].Pulse();
    UpdateRows(type);
    // What follows concerns active skills, so a passive upgrade is finished here.
    if (type == SkillType::passive)
        return;
    onActiveSkillsChanged.Raise();
    context.stats.OnSkillUsedInvoke();
}

bool SkillsUI::CanPayForReset() const
{
    return context.stats.GetGem() >= SKILLRESETGEMCOST;
}

void SkillsUI::UpdateResetButtonSprite()
{
    // Skipped while the window is closed, as opening it calls this again.
    if (skillsBackground.IsShown())
        resetButton.SetOffered(CanPayForReset(), ButtonColor::Purple);
}

// Takes no gems yet; it just opens the question, and ResetSkills does the paying.
void SkillsUI::RequestSkillReset()
{
    if (!CanPayForReset())
        return;
    areYouSureScreen.Open();
}

void SkillsUI::AreYouSureScreenClose()
{
    areYouSureScreen.Close();
}

void SkillsUI::ResetSkills()
{
    // Asked again, because the gems may have changed while the question was open.
    if (!CanPayForReset())
        return;
    context.sound.PlayButtonSound();
    context.sound.PlayItemBuySound();
    context.stats.SetGem(-SKILLRESETGEMCOST);
    context.stats.ResetSkills();
    // The old points are cleared before the level is granted as points, so unspent ones are not
    // kept on top: at level 12 the player has 12, however many were spent.
    context.stats.ResetSkillPoints();
    context.stats.SetSkillPoints(context.stats.GetLevel());
    areYouSureScreen.Hide();
    context.ui.OpenPopUp("Skills have been reset successfully!");
    // Both lists are redrawn, as the reset changes levels and points alike.
    UpdateRows(SkillType::active);
    UpdateRows(SkillType::passive);
}
}

#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Widgets.h"

namespace state
{
class StatsManager;
}

namespace shell
{
/// The HUD's numbers: the purse, the five combat statistics, and the hero's name, tier, level and health.
class StatusDisplay
{
public:
    StatusDisplay(engine::Loop& loop, state::StatsManager& stats, Widget& parent);

    /// The hero's health is not part of the record, so whoever keeps it reports each change here.
    void SetCurrentHealth(double health);
    void UpdateUsernameText();

private:
    void UpdateStatTexts();
    void UpdateHealthSlider();
    void UpdateExpSlider();
    void UpdateTierText();

    const state::StatsManager& stats;
    double currentHealth;

    Panel status;
    Label coinText{status, "coinText"};
    Label gemText{status, "gemText"};
    Label damageText{status, "damageText"};
    Label armorText{status, "armorText"};
    Label attackSpeedText{status, "attackSpeedText"};
    Label moveSpeedText{status, "moveSpeedText"};
    Label armorPenText{status, "armorPenText"};
    Label levelText{status, "levelText"};
    Label usernameText{status, "usernameText"};
    Label tierText{status, "tierText"};
    Bar expSlider{status, "expSlider"};
    Bar healthSlider{status, "healthSlider"};
    engine::Owner owner;
};
}

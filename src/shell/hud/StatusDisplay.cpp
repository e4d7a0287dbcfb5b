/*
 * Keeps the HUD's labels and bars in step with the player's record. The constructor subscribes to
 * the record's events and then fills the widgets once, so the display is right before the first
 * event arrives. Two values have no event here: health comes in through SetCurrentHealth, and a
 * new name shows only after UpdateUsernameText is called.
 */
#include "shell/hud/StatusDisplay.h"

#include "engine/text/FormatNumber.h"
#include "shell/hud/StatusTexts.h"
#include "shell/widgets/Texts.h"
#include "state/hub/StatsManager.h"

namespace shell
{
namespace
{
using engine::FormatFixed;

constexpr engine::Color normalColor{0xFFFFFF};
constexpr engine::Color weakenedColor{0xFF0000};

// Only a gain pulses: a change of -50 rewrites the number and nothing more.
void ShowBalance(Label& label, double balance, double change)
{
    label.SetText(AmountText(balance));
    if (change > 0)
        label.Pulse();
}
}

// Health starts at the maximum, so the bar is full until SetCurrentHealth reports otherwise.
StatusDisplay::StatusDisplay(engine::Loop& loop, state::StatsManager& stats, Widget& parent)
    : stats(stats), currentHealth(stats.GetMaxHealth().value), status(parent, "status"), owner(loop)
{
    // The lambdas capture only this, so they write this->stats; a bare stats would name the
    // constructor's parameter, which they do not capture.
    owner.Listen(stats.onCoinUpdated, [this](double change) { ShowBalance(coinText, this->stats.GetCoin(), change); });
    owner.Listen(stats.onGemUpdated, [this](double change) { ShowBalance(gemText, this->stats.GetGem(), change); });
    owner.Listen(stats.onStatUpdated, [this] { UpdateStatTexts(); });
    owner.Listen(stats.onExpUpdated, [this] { UpdateExpSlider(); });
    owner.Listen(stats.onTierUpdated, [this] { UpdateTierText(); });

    coinText.SetText(AmountText(stats.GetCoin()));
    gemText.SetText(AmountText(stats.GetGem()));
    UpdateStatTexts();
    UpdateExpSlider();
    UpdateUsernameText();
    UpdateTierText();
}

void StatusDisplay::SetCurrentHealth(double health)
{
    currentHealth = health;
    UpdateHealthSlider();
}

void StatusDisplay::UpdateUsernameText()
{
    usernameText.SetText(UsernameText(stats));
}

void StatusDisplay::UpdateStatTexts()
{
    // The maps of the third tier take their toll on these two.
    for (Label* label : {&damageText, &attackSpeedText})
        label->SetTextColor(stats.GetIsInTier3Map() ? weakenedColor : normalColor);

    damageText.SetText(AmountText(stats.GetDamage().value));
    armorText.SetText(AmountText(stats.GetArmor().value));
    attackSpeedText.SetText(WithIcon(PercentText(stats.GetAttackSpeed().value)));
    moveSpeedText.SetText(AmountText(stats.GetMoveSpeed().value));
    armorPenText.SetText(AmountText(stats.GetArmorPen().value));
    // The maximum health is one of the statistics, so the bar's share can change although the
    // current health did not.
    UpdateHealthSlider();
}

void StatusDisplay::UpdateHealthSlider()
{
    ShowShare(healthSlider, currentHealth, stats.GetMaxHealth().value);
}

void StatusDisplay::UpdateExpSlider()
{
    levelText.SetText(FormatFixed(stats.GetLevel()));
    ShowShare(expSlider, stats.GetCurrentExp(), state::GetMaxExp(stats.GetLevel()));
}

void StatusDisplay::UpdateTierText()
{
    tierText.SetText(TierText(stats));
}
}

#include "shell/hud/StatusDisplay.h"

#include "engine/text/FormatNumber.h"
#include "engine/text/Markup.h"
#include "state/hub/StatsManager.h"

namespace shell
{
namespace
{
using engine::FormatFixed;
using engine::GetNumberFormat;

constexpr engine::Color normalColor{0xFFFFFF};
constexpr engine::Color weakenedColor{0xFF0000};

void ShowAmount(Label& label, double amount)
{
    label.SetText("<sprite=0>" + GetNumberFormat(amount));
}

void ShowBalance(Label& label, double balance, double change)
{
    ShowAmount(label, balance);
    if (change > 0)
        label.Pulse();
}

void ShowShare(Bar& bar, double current, double maximum)
{
    bar.SetText(GetNumberFormat(current) + "/" + GetNumberFormat(maximum));
    bar.SetValue(current, maximum);
}
}

StatusDisplay::StatusDisplay(engine::Loop& loop, state::StatsManager& stats, Widget& parent)
    : stats(stats), currentHealth(stats.GetMaxHealth().value), status(parent, "status"), owner(loop)
{
    owner.Listen(stats.onCoinUpdated, [this](double change) { ShowBalance(coinText, this->stats.GetCoin(), change); });
    owner.Listen(stats.onGemUpdated, [this](double change) { ShowBalance(gemText, this->stats.GetGem(), change); });
    for (engine::Event<>* event : {&stats.onStatUpdated, &stats.onTierUpdated, &stats.onEnhancementUsed})
        owner.Listen(*event, [this] { UpdateStatTexts(); });
    owner.Listen(stats.onExpUpdated, [this] { UpdateExpSlider(); });
    owner.Listen(stats.onTierUpdated, [this] { UpdateTierText(); });

    ShowAmount(coinText, stats.GetCoin());
    ShowAmount(gemText, stats.GetGem());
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
    usernameText.SetText(stats.GetIsUsernameChosen() ? "<sprite=0>" + engine::PlainText(stats.GetUsername()) : "");
}

void StatusDisplay::UpdateStatTexts()
{
    // The maps of the third tier take their toll on these two.
    for (Label* label : {&damageText, &attackSpeedText})
        label->SetTextColor(stats.GetIsInTier3Map() ? weakenedColor : normalColor);

    ShowAmount(damageText, stats.GetDamage().value);
    ShowAmount(armorText, stats.GetArmor().value);
    attackSpeedText.SetText("<sprite=0>%" + FormatFixed(stats.GetAttackSpeed().value * 100));
    ShowAmount(moveSpeedText, stats.GetMoveSpeed().value);
    ShowAmount(armorPenText, stats.GetArmorPen().value);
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
    tierText.SetText("<sprite=0>Tier " + FormatFixed(stats.GetCharacterTierLevel()));
}
}

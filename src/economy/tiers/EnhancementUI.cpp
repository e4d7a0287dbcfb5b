/*
 * Lets the player pick one enhancement and a number of pearls, then trades the pearls for charges.
 * Choosing and sliding only change local state and the look of the panel; Use spends the pearls
 * and records the charges. Opening the panel and each completed use start the selection afresh.
 */
#include "economy/tiers/EnhancementUI.h"

#include "economy/tiers/Enhancements.h"
#include "engine/text/FormatNumber.h"
#include "shell/Context.h"
#include "shell/rewards/RewardMessages.h"

#include <utility>

namespace economy
{
using shell::ButtonColor;

EnhancementUI::EnhancementUI(shell::Context& context, shell::RewardMessages& rewardMessages)
    : context(context), rewardMessages(rewardMessages), owner(context.loop)
{
    choices.Resize(enhancements.size());
    for (std::size_t i = 0; i < enhancements.size(); ++i)
    {
        const Enhancement& enhancement = enhancements.at(i);
        choices[i].icon.SetIcon(shell::GetRewardIcon(enhancement.reward));
        choices[i].nameText.SetText(enhancement.name);
        choices[i].descriptionText.SetText(enhancement.description);
        // Captures the array element itself, which lives as long as the program. Its address also
        // serves as the identity that Choose and UpdateChosenButtonImages compare.
        choices[i].chooseButton.OnTap([this, &enhancement] { Choose(enhancement); });
    }
    owner.Listen(slider.onSlid, [this](double position) { UpdateSlider(position); });
    owner.Listen(context.stats.onEnhancementUsed, [this] { UpdateCountTexts(); });
}

void EnhancementUI::OpenUI()
{
    // Shown first, because UpdateCountTexts skips its work while the panel is hidden.
    background.OpenUI();
    UpdateUI();
}

void EnhancementUI::UpdateUI()
{
    chosen = nullptr;
    // Has to be set before UpdateSlider, which scales the position by it.
    sliderMaximum = context.stats.GetStone(state::Stone::Pearl);
    pearlsCountText.SetText(std::to_string(sliderMaximum));
    UpdateSlider(0);
    UpdateChosenButtonImages();
    UpdateCountTexts();
}

void EnhancementUI::UpdateChosenButtonImages()
{
    for (std::size_t i = 0; i < enhancements.size(); ++i)
    {
        const bool isChosen = chosen == &enhancements.at(i);
        shell::Button& button = choices[i].chooseButton;
        button.SetColor(isChosen ? ButtonColor::Green : ButtonColor::DarkBlue);
        button.SetText(isChosen ? "Chosen" : "Choose");
        button.SetSelected(isChosen);
    }
}

void EnhancementUI::UpdateCountTexts()
{
    if (!background.IsShown())
        return;
    for (std::size_t i = 0; i < enhancements.size(); ++i)
    {
        const float charges = context.stats.GetEnhancementCount(enhancements.at(i).type);
        choices[i].countText.SetText(engine::FormatGrouped(charges) + " attacks.");
    }
}

void EnhancementUI::UpdateSlider(double position)
{
    // The position is a fraction of the maximum: with 7 pearls, 0.5 gives 3.5, which rounds to 4.
    // Without pearls the result is 0 and the use button is not offered.
    const int pearls = engine::SaturatingInt(std::round(position * sliderMaximum));
    // Stores the new number and compares the old one, so the text pulses only when the whole
    // number changes, not at each small movement.
    if (std::exchange(pearlsToUse, pearls) != pearls)
        pearlsUseText.Pulse();
    // The knob rests on whole pearls.
    slider.SetValue(pearls, sliderMaximum);
    pearlsUseText.SetText("Use: " + std::to_string(pearls));
    UpdateUseButton();
}

void EnhancementUI::UpdateUseButton()
{
    useButton.SetOffered(CanUse(), ButtonColor::Green);
}

void EnhancementUI::Choose(const Enhancement& enhancement)
{
    // Choosing the same kind again clears the choice, and then no sound is played.
    chosen = chosen == &enhancement ? nullptr : &enhancement;
    UpdateChosenButtonImages();
    if (chosen != nullptr)
        context.sound.PlayButtonSound();
    UpdateUseButton();
}

void EnhancementUI::Use()
{
    // CanUse comes first: it keeps pearls from being spent without a choice and guarantees that
    // chosen is not null below.
    if (!CanUse() || !background.Spend(state::Stone::Pearl, pearlsToUse))
        return;
    context.stats.UseEnhancement(chosen->type, static_cast<float>(pearlsToUse));
    context.sound.PlayButtonSound();
    rewardMessages.AssignRewardList({{chosen->reward, static_cast<double>(pearlsToUse)}});
    // Goes last because it clears chosen and pearlsToUse, which the lines above still read.
    UpdateUI();
}
}

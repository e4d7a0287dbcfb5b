/*
 * Declares the panel that turns pearls into enhancement charges, along with the selection it keeps
 * between taps. That selection is a chosen kind and a number of pearls, and CanUse requires both
 * before anything is spent.
 */
#pragma once

#include "economy/tiers/TierPanel.h"
#include "engine/core/Owner.h"

namespace shell
{
class RewardMessages;
}

namespace economy
{
struct Enhancement;

/// The enhancements panel: the player chooses a kind of charge and how many pearls to turn into it.
class EnhancementUI
{
public:
    EnhancementUI(shell::Context& context, shell::RewardMessages& rewardMessages);

    void OpenUI();

private:
    struct Choice : shell::Panel
    {
        using Panel::Panel;

        shell::Picture icon{*this, "icon"};
        shell::Label nameText{*this, "nameText"};
        shell::Label descriptionText{*this, "descriptionText"};
        shell::Label countText{*this, "countText"};
        shell::Button chooseButton{*this, "chooseButton"};
    };

    void UpdateUI();
    void UpdateChosenButtonImages();
    void UpdateCountTexts();
    void UpdateSlider(double position);
    void UpdateUseButton();
    void Choose(const Enhancement& enhancement);
    bool CanUse() const { return pearlsToUse > 0 && chosen != nullptr; }
    void Use();

    shell::Context& context;
    shell::RewardMessages& rewardMessages;
    // Points into the enhancements array and is not owned; null means that no kind is chosen.
    const Enhancement* chosen = nullptr;
    /// What the slider's far end stands for.
    int sliderMaximum = 0;
    // A whole number from 0 to sliderMaximum, written by UpdateSlider.
    int pearlsToUse = 0;

    // Declared ahead of the widgets below, which take it as their parent when they are
    // constructed.
    TierPanel background{context, "enhancements"};
    shell::Label pearlsCountText{background, "balanceText"};
    shell::Rows<Choice> choices{background, "enhancementChoices"};
    shell::Slider slider{background, "pearlSlider"};
    shell::Label pearlsUseText{background, "pearlsUseText"};
    shell::Button useButton{background, "usePearls", [this] { Use(); }};
    // Declared last, so it is destroyed before the widgets that its listeners use.
    engine::Owner owner;
};
}

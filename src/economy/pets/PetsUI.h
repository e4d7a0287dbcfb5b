/*
 * Declares the panel as a tree of widgets, each built with its parent and its name. The main
 * window holds the rows and two further windows, one for the question and one for the result.
 * Members are constructed in the order of their declaration, so a parent must stand above its
 * children.
 */
#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Window.h"
#include "state/record/Ids.h"

namespace shell
{
struct Context;
class AnalyticsManager;
}

namespace economy
{
/// The pets panel, where eggs open and raise pets, with its confirmation and its result page.
class PetsUI
{
public:
    /// Its button goes into the panel of its `building`.
    PetsUI(shell::Context& context, shell::AnalyticsManager& analytics, shell::Widget& building);

    void OpenPetUI();
    void ClosePetUI();

private:
    // One pet's entry. It is itself the picture that shows the pet's portrait, and its parts
    // attach to it.
    struct Row : shell::Picture
    {
        using Picture::Picture;

        shell::Panel lock{*this, "lock"};
        shell::Label nameText{*this, "nameText"};
        shell::Label descriptionText{*this, "descriptionText"};
        shell::Button button{*this, "buy"};
        shell::Label priceText{button, "priceText"};
    };

    // Rewrites the egg counter and all rows from the current statistics; it is not limited to the
    // pet that changed.
    void UpdateUI();
    // Decides both how a row's button looks and whether a tap or a confirmation goes through, so
    // the two cannot disagree.
    bool CanBeUpgraded(state::PetId id) const;
    void BuyaPetWithEggs(state::PetId id);
    void OpenAreYouSure(state::PetId id);
    void AreYouSureYes(state::PetId id);
    void AreYouSureNo();
    void OpenPetUpgradeUI(state::PetId id);
    void ClosePetUpgradeUI();

    shell::Context& context;
    shell::AnalyticsManager& analytics;

    shell::Button openButton;
    shell::Window petsUIBackground;
    shell::Button closeButton{petsUIBackground, "petsClose", [this] { ClosePetUI(); }};
    shell::Label eggsCounterText{petsUIBackground, "eggsCounterText"};
    // Filled by the constructor with one row per pet, at the index of the pet's id.
    shell::Rows<Row> rows{petsUIBackground, "pets"};

    shell::Window areYouSureBackground{petsUIBackground, "petsConfirm"};
    shell::Label areYouSureText{areYouSureBackground, "question"};
    // Has no action of its own; OpenAreYouSure sets one for the pet in question.
    shell::Button areYouSureYesButton{areYouSureBackground, "yes", {}, shell::ButtonColor::Green};
    shell::Label areYouSurePriceText{areYouSureYesButton, "priceText"};
    shell::Button areYouSureNoButton{areYouSureBackground, "no", [this] { AreYouSureNo(); }, shell::ButtonColor::Red};

    shell::Window petUpgradeBackground{petsUIBackground, "petUpgrade"};
    shell::Label petNameText{petUpgradeBackground, "petNameText"};
    shell::Portrait petPortrait{petUpgradeBackground, "petPortrait"};
    shell::Button petUpgradeClose{petUpgradeBackground, "petUpgradeClose", [this] { ClosePetUpgradeUI(); },
                                  shell::ButtonColor::Green};
    // Being last, it is destroyed first, while the widgets that its listener updates still exist.
    engine::Owner owner;
};
}

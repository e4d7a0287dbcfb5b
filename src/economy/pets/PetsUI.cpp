/*
 * Shows a row for each pet and takes an egg purchase through three stages: a tap on the row, a
 * question, and a result page. CanBeUpgraded is the single test for all of them, and it runs again
 * on confirmation. The texts and prices are derived from the pet's record whenever they are shown.
 * A pet update refreshes the rows through the listener.
 */
#include "economy/pets/PetsUI.h"

#include "economy/pets/PetFollow.h"
#include "shell/Context.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/widgets/Texts.h"

#include <fmt/core.h>

namespace economy
{
namespace
{
using state::Pet;
using state::PetId;

int GetPrice(const Pet& pet)
{
    return state::getPetUpgradePrice(pet.petPrice, pet.petLevel);
}

std::string GetNameText(const Pet& pet)
{
    return fmt::format("{}(Lv.{})", pet.petName.c_str(), pet.petLevel);
}

const char* GetVerb(const Pet& pet)
{
    return pet.isPetOpen ? "Upgrade" : "Open";
}

std::string GetDescription(const Pet& pet)
{
    std::string text = "If the pet is owned, you get below bonuses:";
    if (pet.id == PetId::Frostbite)
        text += "\n<color=green>+Auto hunt bonuses will be maximized!</color>";
    // A pet that is still closed advertises its initial bonuses; an open one lists its present
    // ones.
    for (const auto& [key, bonus] : pet.isPetOpen ? pet.petBonuses : pet.initialPetBonuses)
        text += fmt::format("\n<color=green>+{} {}</color>", shell::PercentText(bonus), key);
    return text;
}

bool IsForSale(const Pet& pet)
{
    // canBoughtWithEggs matters only for opening. Once a pet is open, eggs can raise it, whichever
    // way it was obtained.
    return pet.isPetOpen || pet.canBoughtWithEggs;
}
}

PetsUI::PetsUI(shell::Context& context, shell::AnalyticsManager& analytics, shell::Widget& building)
    : context(context), analytics(analytics), openButton(building, "petsButton", [this] { OpenPetUI(); }),
      petsUIBackground(context.root, "petsScreen", context.sound), owner(context.loop)
{
    // The rows must exist before the loop fetches them by index. Each tap handler copies its id,
    // as the loop variable is gone by the time of the tap.
    rows.Resize(state::allPets.size());
    for (const PetId id : state::allPets)
    {
        Row& row = rows[engine::Index(id)];
        row.SetIcon(GetPetArt(id));
        row.button.OnTap([this, id] { BuyaPetWithEggs(id); });
    }
    owner.Listen(context.stats.onPetUpdated, [this] { UpdateUI(); });
}

void PetsUI::OpenPetUI()
{
    analytics.Aggregate(shell::Counter::petsOpened);
    petsUIBackground.Open();
    // Needed on every opening, since the listener reacts to pet updates and the number of eggs may
    // have changed without one.
    UpdateUI();
}

void PetsUI::ClosePetUI()
{
    petsUIBackground.Close();
}

void PetsUI::UpdateUI()
{
    eggsCounterText.SetText(shell::CountText(context.stats.GetStone(state::Stone::Egg)));
    for (const PetId id : state::allPets)
    {
        const Pet& pet = context.stats.GetPet(id);
        // At the highest level the row keeps its button, but it reads "Max", has no price and is
        // not offered, because CanBeUpgraded is false.
        const bool isMax = pet.petLevel >= pet.maxLevel;
        Row& row = rows[engine::Index(id)];
        row.lock.Show(!pet.isPetOpen);
        row.nameText.SetText(GetNameText(pet));
        row.descriptionText.SetText(GetDescription(pet));
        row.button.Show(IsForSale(pet));
        row.button.SetOffered(CanBeUpgraded(id), shell::ButtonColor::Green);
        row.button.SetText(isMax ? "Max" : GetVerb(pet));
        row.priceText.SetText(isMax ? "" : shell::CountText(GetPrice(pet)));
    }
}

bool PetsUI::CanBeUpgraded(PetId id) const
{
    const Pet& pet = context.stats.GetPet(id);
    // Having exactly the price is enough: 10 eggs buy a pet that costs 10.
    return IsForSale(pet) && pet.petLevel < pet.maxLevel && context.stats.GetStone(state::Stone::Egg) >= GetPrice(pet);
}

void PetsUI::BuyaPetWithEggs(PetId id)
{
    if (!CanBeUpgraded(id))
        return;
    context.sound.PlayButtonSound();
    OpenAreYouSure(id);
}

void PetsUI::OpenAreYouSure(PetId id)
{
    const Pet& pet = context.stats.GetPet(id);
    areYouSureBackground.PopUp();
    areYouSureText.SetIcon(GetPetArt(id));
    areYouSureText.SetText(fmt::format("{} {}?", GetVerb(pet), pet.petName.c_str()));
    areYouSureYesButton.SetText(GetVerb(pet));
    areYouSurePriceText.SetText(shell::CountText(GetPrice(pet)));
    // All pets share this one button, so its action is replaced for each question. Otherwise it
    // would still act on the pet asked about before.
    areYouSureYesButton.OnTap([this, id] { AreYouSureYes(id); });
}

void PetsUI::AreYouSureYes(PetId id)
{
    // Eggs or level may have changed since the question was opened, so the test is repeated before
    // anything is spent.
    if (!CanBeUpgraded(id))
        return;
    context.sound.PlayButtonSound();
    // The price depends on the pet's level, so the eggs are taken before UpgradePet.
    context.stats.AddPotionStone(state::Stone::Egg, -GetPrice(context.stats.GetPet(id)));
    context.stats.UpgradePet(id);
    analytics.Aggregate(Nth(shell::Counter::firstPetUpgraded, id));
    OpenPetUpgradeUI(id);
    areYouSureBackground.Hide();
}

void PetsUI::AreYouSureNo()
{
    areYouSureBackground.Close();
}

void PetsUI::OpenPetUpgradeUI(PetId id)
{
    petUpgradeBackground.Show();
    context.sound.PlayPetUpgradeSound();
    // Read after the upgrade, so that the page names the level the pet has now.
    petNameText.SetText(GetNameText(context.stats.GetPet(id)));
    petPortrait.SetFigure(GetPetArt(id));
}

void PetsUI::ClosePetUpgradeUI()
{
    petUpgradeBackground.Close();
}
}

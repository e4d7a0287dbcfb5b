#pragma once

#include "economy/gemshop/GemBalance.h"
#include "economy/potions/PotionsUpIcons.h"
#include "shell/widgets/Window.h"
#include "state/record/Ids.h"

#include <span>

namespace shell
{
class AnalyticsManager;
}

namespace economy
{
/// The potions screen: one tab sells half an hour of a potion, the other makes a potion stronger for good.
class PotionsUI
{
public:
    /// Its button goes into the panel of its `building`.
    PotionsUI(shell::Context& context, shell::AnalyticsManager& analytics, shell::Widget& building);

    void OpenPotionsUI();
    void ClosePotionsUI();

private:
    /// A potion on either tab.
    struct Row : shell::Picture
    {
        using Picture::Picture;

        shell::Label titleText{*this, "titleText"};
        shell::Label descriptionText{*this, "descriptionText"};
        shell::Label levelText{*this, "levelText"};
        shell::Button button{*this, "buy"};
        shell::Label priceText{button, "priceText"};
    };

    struct UpgradeRow : Row
    {
        using Row::Row;

        shell::Bar slider{*this, "slider"};
        shell::Label stonesText{*this, "stonesText"};
        shell::Label stonePriceText{button, "stonePriceText"};
    };

    void InstantiateRows();
    void ChooseScreen(int i);
    void BuyPotion(state::PotionId id);
    void BuyAllPotionsButton();
    void AreYouSureOpen(std::string question, shell::Button::Action yes);
    void AreYouSureClose();
    void AddPotion(state::PotionId id);
    void BuyAllPotions();
    /// Starts or extends the potions, if the player has the gems at this moment.
    void Drink(std::span<const state::PotionId> potions, double price, std::string message);
    bool CanUpgrade(state::PotionId id) const;
    void UpgradePotion(state::PotionId id);
    void UpdatePotionsUI();
    void UpdatePotionUpgradeUI();

    shell::Context& context;
    shell::AnalyticsManager& analytics;
    PotionsUpIcons upIcons;

    shell::Button openButton;
    shell::Window potionsUI;
    shell::Button closeButton{potionsUI, "potionsClose", [this] { ClosePotionsUI(); }};
    GemBalance gemBalance{context, potionsUI};
    shell::Tabs tabs;
    shell::Rows<Row> buyRows{potionsUI, "potions"};
    shell::Button buyAllButton{potionsUI, "buyAllPotions", [this] { BuyAllPotionsButton(); }};
    shell::Rows<UpgradeRow> upgradeRows{potionsUI, "potionUpgrades"};

    shell::Window areYouSureScreen{potionsUI, "potionsConfirm"};
    shell::Label areYouSureDescriptionText{areYouSureScreen, "question"};
    shell::Button areYouSureYesButton{areYouSureScreen, "yes", {}, shell::ButtonColor::Green};
    shell::Button areYouSureNoButton{areYouSureScreen, "no", [this] { AreYouSureClose(); }, shell::ButtonColor::Red};
};
}

/*
 * Runs a screen with two tabs, one for using potions and one for upgrading them. Using ends in
 * Drink, whether for one potion or for all, and may pass through a question first; upgrading acts
 * at once. Each action tests the price again before paying, then refreshes both tabs, as they show
 * the same levels and depend on the same gems. What never changes is written once, when the rows
 * are made.
 */
#include "economy/potions/PotionsUI.h"

#include "economy/potions/PotionRules.h"
#include "engine/text/FormatNumber.h"
#include "shell/Context.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/widgets/Texts.h"
#include "state/items/ItemIcons.h"

#include <fmt/core.h>

namespace economy
{
namespace
{
using engine::FormatFixed;
using engine::Index;
using shell::ButtonColor;
using shell::CountText;
using state::PotionId;

// The position of "Use" in the list that the constructor gives to the tabs, so it must follow any
// reordering there.
constexpr int buyTab = 0;

std::string GetBonusText(const state::Potion& potion)
{
    // The whole level counts, not just the levels above the first: a base of 0.2 and an increase
    // of 0.05 give 0.35 at level 3, which is shown as 35 per cent.
    const float bonus = potion.baseBonus + potion.increaseAmount * static_cast<float>(potion.level);
    return fmt::format("<color=green>+%{}</color> {}", FormatFixed(bonus * 100), GetPotionDescription(potion.id));
}
}

PotionsUI::PotionsUI(shell::Context& context, shell::AnalyticsManager& analytics, shell::Widget& building)
    : context(context), analytics(analytics), upIcons(context),
      openButton(building, "potionsButton", [this] { OpenPotionsUI(); }),
      potionsUI(context.root, "potionsScreen", context.sound),
      tabs(potionsUI, "potionTabs", {{"Use", "icons/potion"}, {"Upgrade", "icons/level-up"}}, ButtonColor::DarkBlue,
           [this](int i) { ChooseScreen(i); })
{
    InstantiateRows();
    buyAllButton.SetText(CountText(ALLPOTIONSPRICE));
}

void PotionsUI::InstantiateRows()
{
    // Both sets are sized first, because the loop fetches rows by the index of the potion's id.
    buyRows.Resize(state::allPotions.size());
    upgradeRows.Resize(state::allPotions.size());
    for (const PotionId id : state::allPotions)
    {
        Row& buy = buyRows[Index(id)];
        UpgradeRow& upgrade = upgradeRows[Index(id)];
        // Both kinds of row have an icon and a title in common, so these are set through the
        // shared type.
        for (Row* row : std::initializer_list<Row*>{&buy, &upgrade})
        {
            row->SetIcon(GetPotionIcon(id));
            row->titleText.SetText(GetPotionName(id));
        }
        buy.button.SetText("Use");
        buy.priceText.SetText(CountText(POTIONPRICE));
        buy.button.OnTap([this, id] { BuyPotion(id); });

        const std::string stoneIcon = GetStoneIcon(GetPotionStone(id));
        upgrade.stonesText.SetIcon(stoneIcon);
        upgrade.stonePriceText.SetIcon(stoneIcon);
        upgrade.button.OnTap([this, id] { UpgradePotion(id); });
    }
}

void PotionsUI::OpenPotionsUI()
{
    // A question left open when the screen was last closed must not greet the player again.
    areYouSureScreen.Hide();
    // Also plays the button sound, as this is the same path that a tap on a tab takes.
    ChooseScreen(buyTab);
    potionsUI.PopUp();
    UpdatePotionsUI();
    UpdatePotionUpgradeUI();
}

void PotionsUI::ClosePotionsUI()
{
    potionsUI.Close();
}

void PotionsUI::ChooseScreen(int i)
{
    context.sound.PlayButtonSound();
    tabs.Choose(i);
}

void PotionsUI::BuyPotion(PotionId id)
{
    if (context.stats.GetGem() < POTIONPRICE)
        return;
    // Only extending an effect that is still running asks first. The question's action captures
    // the id and leads to the same AddPotion as the direct way.
    if (context.stats.isPotionActive(id))
        AreYouSureOpen("You already have the potion's effect. Do you want to extend it?",
                       [this, id] { AddPotion(id); });
    else
        AddPotion(id);
}

void PotionsUI::BuyAllPotionsButton()
{
    if (context.stats.GetGem() >= ALLPOTIONSPRICE)
        AreYouSureOpen("Do you want to use all potions?", [this] { BuyAllPotions(); });
}

void PotionsUI::AreYouSureOpen(std::string question, shell::Button::Action yes)
{
    areYouSureScreen.Open();
    // One button serves every question, so each opening replaces the action left by the one
    // before.
    areYouSureYesButton.OnTap(std::move(yes));
    areYouSureDescriptionText.SetText(std::move(question));
}

void PotionsUI::AreYouSureClose()
{
    areYouSureScreen.Close();
}

void PotionsUI::AddPotion(PotionId id)
{
    // The span that Drink receives points into this temporary array, which lives until the call
    // returns. Drink must therefore not keep it.
    Drink(std::array{id}, POTIONPRICE, "You used a potion!");
}

void PotionsUI::BuyAllPotions()
{
    Drink(state::allPotions, ALLPOTIONSPRICE, "You used all potions!");
}

void PotionsUI::Drink(std::span<const PotionId> potions, double price, std::string message)
{
    // Tested again here because the gems may have changed while the question was open.
    if (context.stats.GetGem() < price)
        return;
    context.sound.PlayButtonSound();
    context.sound.PlayItemBuySound();
    areYouSureScreen.Hide();
    context.ui.OpenPopUp(std::move(message));
    for (const PotionId id : potions)
    {
        // Adds the full duration for each potion; buying all differs only in the number of passes
        // and the total price.
        context.stats.AddPotionTimer(id, potionSeconds);
        analytics.Aggregate(Nth(shell::Counter::damagePotionUsed, id));
    }
    // SetGem is given a change rather than a new total, hence the minus sign. The price covers the
    // whole purchase, so it is paid once, outside the loop.
    context.stats.SetGem(-price);
    // Comes after the payment, so that the buttons are judged by the gems that remain.
    UpdatePotionsUI();
    UpdatePotionUpgradeUI();
    upIcons.DecreasePotionTimer();
}

bool PotionsUI::CanUpgrade(PotionId id) const
{
    const state::Potion& potion = context.stats.GetPotion(id);
    // All three conditions must hold, and exact amounts are enough. Leaving level 5 takes 500 +
    // 100 * 4 = 900 gems and 5 + 2 * 4 = 13 stones.
    return potion.level < potion.maxLevel && context.stats.GetGem() >= GetPotionUpgradeGemPrice(potion.level) &&
           context.stats.GetStone(GetPotionStone(id)) >= GetPotionUpgradeStonePrice(potion.level);
}

void PotionsUI::UpgradePotion(PotionId id)
{
    if (!CanUpgrade(id))
        return;
    // Copied before anything changes, so that both payments are for the level being left. The
    // level is raised only after them.
    const int level = context.stats.GetPotion(id).level;
    context.stats.AddPotionStone(GetPotionStone(id), -GetPotionUpgradeStonePrice(level));
    context.stats.SetGem(-GetPotionUpgradeGemPrice(level));
    context.stats.IncreasePotionLevel(id);
    analytics.Aggregate(Nth(shell::Counter::damagePotionUpgraded, id));
    context.sound.PlayButtonSound();
    context.sound.PlaySkillOpenSound();
    upgradeRows[Index(id)].Pulse();
    // The new level changes the bonus shown on the first tab too, and the gems spent may put its
    // potions out of reach.
    UpdatePotionsUI();
    UpdatePotionUpgradeUI();
}

void PotionsUI::UpdatePotionsUI()
{
    const double gems = context.stats.GetGem();
    for (const PotionId id : state::allPotions)
    {
        const state::Potion& potion = context.stats.GetPotion(id);
        Row& row = buyRows[Index(id)];
        // The 30 is written out here, while the timer uses potionSeconds: 1,800 / 60 = 30. The two
        // must be changed together.
        row.descriptionText.SetText(GetBonusText(potion) + " for <color=green>30</color> minutes.");
        row.levelText.SetText(std::to_string(potion.level));
        row.button.SetOffered(gems >= POTIONPRICE, ButtonColor::Green);
    }
    // Judged by its own price: with 1,500 gems each single potion is offered, but not all of them
    // together.
    buyAllButton.SetOffered(gems >= ALLPOTIONSPRICE, ButtonColor::Green);
}

void PotionsUI::UpdatePotionUpgradeUI()
{
    for (const PotionId id : state::allPotions)
    {
        const state::Potion& potion = context.stats.GetPotion(id);
        UpgradeRow& row = upgradeRows[Index(id)];
        row.descriptionText.SetText(GetBonusText(potion));
        row.slider.SetValue(potion.level, potion.maxLevel);
        row.slider.SetText(fmt::format("{}/{}", potion.level, potion.maxLevel));
        row.stonesText.SetText(CountText(context.stats.GetStone(GetPotionStone(id))));

        // Includes a level beyond the maximum, in line with CanUpgrade, which demands a level
        // below it.
        const bool isMax = potion.level >= potion.maxLevel;
        row.button.SetText(isMax ? "MAX" : "Level Up");
        row.priceText.Show(!isMax);
        row.stonePriceText.Show(!isMax);
        if (isMax)
        {
            row.button.SetColor(ButtonColor::DarkGrey);
            // Leaves the grey button as it is and writes no prices, since there is no further
            // level to pay for.
            continue;
        }
        // The same test that UpgradePotion makes, so the button is offered exactly when a tap
        // would succeed.
        row.button.SetOffered(CanUpgrade(id), ButtonColor::LightBlue);
        row.priceText.SetText(CountText(GetPotionUpgradeGemPrice(potion.level)));
        row.stonePriceText.SetText(CountText(GetPotionUpgradeStonePrice(potion.level)));
    }
}
}

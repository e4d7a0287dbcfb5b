/*
 * Walks through the tier menu and its four panels: exchange, craft, souls and enhancements. Open
 * brings the hero to tier two if needed and enters a panel; Stones reaches straight into the saved
 * stone counts to set up a balance or check what was paid. The tests tap more often than the
 * balance allows, so they prove both that a purchase works and that the one after it is refused.
 * Button colors are checked beside the balances, since they tell the player the same thing.
 */
#include "economy/tiers/EnhancementOnScreen.h"
#include "economy/tiers/TierButton.h"
#include "support/ServicesFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace
{
using shell::ButtonColor;
using state::SoulId;
using state::Stone;

struct TierMenu : testing::Test, test::ServicesFixture
{
    // The tier button is hidden at tier one, so the tier has to be raised before the first tap.
    // Calling this again leaves the tier as it is.
    void Open(std::string_view entry)
    {
        if (!hub.GetIsTierUnlocked(2))
            hub.IncreaseCharacterTierLevel();
        Tap("tierButton");
        Tap(entry);
    }

    // Writing through this reference goes past the hub, so a panel that is already open may still
    // show the old count. An index outside the list throws.
    int& Stones(Stone stone) { return stats.stonesList.at(engine::Index(stone)); }

    economy::TierButton menu{context, rewardMessages};
    economy::EnhancementOnScreen charges{context};
};

TEST_F(TierMenu, TheButtonComesWithTierTwoAndItsHintGoesAtTheFirstOpening)
{
    EXPECT_FALSE(IsVisible("tierButton"));
    hub.IncreaseCharacterTierLevel();
    EXPECT_TRUE(IsVisible("tierButtonHand"));

    Open("openCraft");
    EXPECT_TRUE(stats.isTierButtonClicked);
    EXPECT_FALSE(IsVisible("tierButtonHand"));
    EXPECT_FALSE(IsVisible("craft/lockedImage"));
    Tap("craftClose");
    EXPECT_FALSE(IsVisible("craft") || IsVisible("tierMenu"));
}

TEST_F(TierMenu, APanelOpenedAtTierOneIsLockedAndSellsNothing)
{
    Stones(Stone::Soul) = 5;
    hub.IncreaseCharacterTierLevel();
    Tap("tierButton");
    // The tier drops only after the menu is open, since the button could not be reached at tier
    // one. Open is no use here because it would raise the tier again.
    hub.ResetTierLevelForTest();
    Tap("openSouls");
    Tap("soulRows/0/updateButton");
    Tap("soulsInfoButton");

    EXPECT_TRUE(IsVisible("souls/lockedImage"));
    EXPECT_FALSE(IsVisible("soulsInfo"));
    EXPECT_EQ(Stones(Stone::Soul), 5);
}

TEST_F(TierMenu, AnExchangeNeedsBothPricesInFull)
{
    // This value and one coin less are both exact in a double, so a balance short by a single coin
    // is a real case and the results can be compared without a tolerance.
    constexpr double price = 1.25e13;
    const struct
    {
        int row;
        Stone paid;
        Stone granted;
        int drops;
        double coins;
        // Each exchange takes 1250 drops and one price in coins. The cases fall short by one drop,
        // then by one coin, then afford two exchanges, and last have drops for four but coins for
        // one.
        int exchanges;
    } cases[] = {
        {0, Stone::GearNut, Stone::Gear, 1250, price, 1},       {0, Stone::GearNut, Stone::Gear, 1249, price, 0},
        {1, Stone::SoulPiece, Stone::Soul, 1250, price - 1, 0}, {1, Stone::SoulPiece, Stone::Soul, 2500, 2 * price, 2},
        {2, Stone::Oyster, Stone::Pearl, 5000, price, 1},
    };
    for (const auto& [row, paid, granted, drops, coins, exchanges] : cases)
    {
        SCOPED_TRACE(fmt::format("row {} with {} drops", row, drops));
        const std::string button = fmt::format("exchangeRows/{}/exchangeButton", row);
        stats.coin = coins;
        Stones(paid) = drops;
        Stones(granted) = 0;
        // A pop-up left from the case before would make a refused exchange look successful.
        ui.ClosePopUp();
        Open("openExchange");
        EXPECT_EQ(ColorOf(button), exchanges > 0 ? ButtonColor::Green : ButtonColor::LightGrey);
        // No case can afford three exchanges, so at least one tap is refused and the button ends
        // up grey.
        for (int tap = 0; tap < 3; ++tap)
            Tap(button);

        EXPECT_EQ(Stones(granted), exchanges);
        EXPECT_EQ(Stones(paid), drops - 1250 * exchanges);
        EXPECT_EQ(stats.coin, coins - price * exchanges);
        EXPECT_EQ(IsVisible("popUpText"), exchanges > 0);
        EXPECT_EQ(ColorOf(button), ButtonColor::LightGrey);
    }
    EXPECT_EQ(Text("popUpText"), "1 pearl has been added to your inventory.");
}

TEST_F(TierMenu, EachCraftLevelCostsOneGearMoreUpToTheMaximum)
{
    Stones(Stone::Gear) = 2;
    Open("openCraft");
    Tap("craftRows/4/updateButton");
    // The first level took one of the two gears; the second costs two, so this tap changes
    // nothing. Row 5 is still at its first price of one and stays green.
    Tap("craftRows/4/updateButton");
    EXPECT_EQ(Text("craft/balanceText"), "1");
    EXPECT_EQ(Text("craftRows/4/currentBonusText"), "Current bonus: <color=green>%150 more books earnings.</color>");
    EXPECT_EQ(Text("craftRows/4/priceText"), "<sprite=0>2");
    EXPECT_EQ(ColorOf("craftRows/4/updateButton"), ButtonColor::LightGrey);
    EXPECT_EQ(ColorOf("craftRows/5/updateButton"), ButtonColor::Green);

    Stones(Stone::Gear) = 100;
    // The five levels cost 1 + 2 + 3 + 4 + 5 = 15 gears, and the two taps beyond the maximum are
    // free, which leaves 85 of 100.
    for (int tap = 0; tap < 7; ++tap)
        Tap("craftRows/5/updateButton");
    EXPECT_EQ(Stones(Stone::Gear), 85);
    EXPECT_EQ(hub.GetBuildingStoneUpgradeBonus(state::BuildingUpgrade::OfflineHunt), 5);
    EXPECT_EQ(Text("craftRows/5/updateButton"), "Max");
    EXPECT_EQ(Text("craftRows/5/priceText"), "");
    EXPECT_EQ(ColorOf("craftRows/5/updateButton"), ButtonColor::DarkGrey);
}

TEST_F(TierMenu, FiftyFiveSoulsOpenEachOfTheTenOnce)
{
    Stones(Stone::Soul) = 54;
    Open("openSouls");
    // Nine souls cost 1 + 2 + ... + 9 = 45, leaving 9 of the 54 stones, one too few for the tenth.
    // Adding 21 makes 30, of which the tenth soul takes 10.
    for (int tap = 0; tap < 10; ++tap)
        Tap("soulRows/0/updateButton");
    EXPECT_EQ(stats.soulsList.size(), 9);
    EXPECT_EQ(Text("soulRows/0/priceText"), "<sprite=0>10");
    EXPECT_EQ(ColorOf("soulRows/0/updateButton"), ButtonColor::LightGrey);

    Stones(Stone::Soul) += 21;
    Tap("soulRows/0/updateButton");
    Tap("soulRows/0/updateButton");
    EXPECT_EQ(Stones(Stone::Soul), 20);
    EXPECT_EQ(Text("soulRows/0/updateButton"), "Max");

    std::vector<SoulId> opened;
    for (const state::Soul& soul : stats.soulsList)
    {
        opened.push_back(soul.id);
        // Row 0 is the button that opens souls, so the first opened soul stands in row 1. That is
        // why the size is read after the push.
        EXPECT_EQ(Find(fmt::format("soulRows/{}/icon", opened.size())).GetState().icon,
                  fmt::format("icons/soul-{}", engine::Index(soul.id)));
    }
    EXPECT_THAT(opened, testing::UnorderedElementsAreArray(state::allSouls));
    // Souls come in a mixed order, not in that of their ids.
    EXPECT_FALSE(std::ranges::is_sorted(opened));
}

TEST_F(TierMenu, ASoulCostsItsLevelToRaise)
{
    stats.soulsList = {{SoulId::CritThem, 1, 5, 0.03, 0.5, 0.03, 0.5}, {SoulId::Blessed, 4, 10, 60, 200, 15, 50}};
    Stones(Stone::Soul) = 18;
    Open("openSouls");
    // Going from level 1 to 5 costs 1 + 2 + 3 + 4 = 10 stones, and the last two taps meet the
    // maximum. The other soul then pays 4 for level 5 and cannot pay 5 with the 4 left; its bonus
    // rises from 60 by 15 to 75.
    for (int tap = 0; tap < 6; ++tap)
        Tap("soulRows/1/updateButton");
    EXPECT_EQ(Stones(Stone::Soul), 8);
    EXPECT_EQ(hub.GetCritDamageBonus(), 4.5);
    EXPECT_EQ(Text("soulRows/1/updateButton"), "Max");

    Tap("soulRows/2/updateButton");
    Tap("soulRows/2/updateButton");
    EXPECT_EQ(Stones(Stone::Soul), 4);
    EXPECT_EQ(hub.GetStartMapBonus(), 75);
    EXPECT_EQ(Text("soulRows/2/currentBonusText"), "Current level: <color=green>5</color>");
}

TEST_F(TierMenu, PearlsBecomeChargesOfTheChosenKind)
{
    Stones(Stone::Pearl) = 1500;
    Open("openEnhancements");
    // 0.8001 of 1500 is 1200.15, of which only whole pearls count.
    Find("pearlSlider").Slide(0.8001);
    EXPECT_EQ(Text("pearlsUseText"), "Use: 1200");
    Tap("enhancementChoices/0/chooseButton");
    EXPECT_EQ(ColorOf("usePearls"), ButtonColor::Green);
    // Tapping the chosen kind a second time takes the choice back, so the following use spends
    // nothing.
    Tap("enhancementChoices/0/chooseButton");
    EXPECT_EQ(ColorOf("usePearls"), ButtonColor::LightGrey);
    Tap("usePearls");
    EXPECT_EQ(Stones(Stone::Pearl), 1500);

    Tap("enhancementChoices/0/chooseButton");
    Tap("enhancementChoices/1/chooseButton");
    Tap("usePearls");
    // The first use resets the amount and the choice, so this second one neither spends nor
    // rewards.
    Tap("usePearls");
    EXPECT_EQ(Stones(Stone::Pearl), 300);
    EXPECT_EQ(stats.enhancementDamageCount, 0);
    EXPECT_EQ(CloseRewards().size(), 1);
    EXPECT_EQ(Text("pearlsUseText"), "Use: 0");
    EXPECT_EQ(Text("enhancementChoices/1/chooseButton"), "Choose");
    EXPECT_EQ(Text("enhancementChoices/1/countText"), "1,200 attacks.");
    EXPECT_EQ(Text("enhancementIcons/1"), "X1.20K");
    EXPECT_TRUE(IsVisible("enhancementIcons/1"));

    hub.UseEnhancement(state::EnhancementType::armorpen, -1200);
    EXPECT_EQ(Text("enhancementChoices/1/countText"), "0 attacks.");
    EXPECT_FALSE(IsVisible("enhancementIcons/1"));
}

TEST_F(TierMenu, AStaleSliderSpendsNoPearlsThatAreGone)
{
    Stones(Stone::Pearl) = 10;
    Open("openEnhancements");
    Tap("enhancementChoices/0/chooseButton");
    Find("pearlSlider").Slide(1);
    Stones(Stone::Pearl) = 9;
    // The slider still stands for 10 pearls while 9 are left. The whole use is refused; it is not
    // cut down to 9.
    Tap("usePearls");
    EXPECT_EQ(Stones(Stone::Pearl), 9);
    EXPECT_EQ(stats.enhancementDamageCount, 0);
}
}

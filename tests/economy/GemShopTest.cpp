/*
 * Checks what gems buy in the shop, how the bought boosts run down, and how coupons and level
 * gifts pay out. The fixture opens the shop screen, and a test then sets a gem balance, taps a
 * button and compares stats, pop-ups and listed rewards. Tickets and coupons go through a server:
 * the tap sends a request that stays open until Answer supplies a status and body, so the state
 * can be checked both before and after the reply.
 */
#include "economy/gemshop/GemShop.h"
#include "economy/gemshop/BoostsUpIcons.h"
#include "economy/gemshop/GemShopScreen.h"
#include "economy/gifts/CouponLogic.h"
#include "economy/gifts/FreeGemsByLevel.h"
#include "engine/text/Markup.h"
#include "support/EconomyFixture.h"

#include <gmock/gmock.h>

namespace
{
using shell::ButtonColor;
using state::Stone;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct GemShopTest : testing::Test, test::EconomyFixture
{
    // The members below are built before this body runs, so the screen and its button already
    // exist when the tap comes.
    GemShopTest()
    {
        shop.onArenaTicketBought.Subscribe([this](int amount) { ticketsAnnounced += amount; });
        Tap("shopButton");
    }

    // SetGem adds to the balance instead of replacing it, so the difference is passed. Going
    // through the hub also lets the button colors follow without reopening the shop.
    void HaveGems(double gems) { hub.SetGem(gems - stats.gem); }

    void Redeem(const std::string& code)
    {
        Find("couponField").Type(code);
        Tap("couponUse");
    }

    economy::GemShop shop{context, rewardMessages, analytics};
    economy::CouponLogic coupons{context, grant};
    economy::GemShopScreen screen{context, shop, coupons};
    int ticketsAnnounced = 0;
};

TEST_F(GemShopTest, EachGoodIsSoldAtItsPriceAndNotAGemBelow)
{
    stats.characterTierLevel = 2;
    std::ranges::fill(stats.stonesList, 0);
    // Each case holds a button, its price, a reading of what is owned, and the reading expected
    // after one purchase. Tickets are measured by requests sent, so the second ticket case
    // subtracts the request left by the first. Boosts are measured in seconds: 1800 is half an
    // hour.
    const std::tuple<std::string, int, std::function<double()>, double> cases[] = {
        {"keys/0/buy", 600, [&] { return hub.GetStone(Stone::BronzeKey); }, 1},
        {"keys/1/buy", 1800, [&] { return hub.GetStone(Stone::SilverKey); }, 1},
        {"keys/2/buy", 3000, [&] { return hub.GetStone(Stone::GoldKey); }, 1},
        {"tickets/0/buy", 1800, [&] { return http.Count("addticket"); }, 1},
        {"tickets/1/buy", 2500, [&] { return http.Count("addticket") - 1; }, 1},
        {"speeds/0/buy", 6000, [&] { return stats.is2xArenaSpeedBought; }, 1},
        {"boosts/0/buy", 1500, [&] { return stats.preciousItemDropChanceBoostTime; }, 1800},
        {"boosts/1/buy", 1500, [&] { return stats.coinBoostTime; }, 1800},
    };
    for (const auto& [button, price, owned, gain] : cases)
    {
        SCOPED_TRACE(button);
        HaveGems(price - 1);
        EXPECT_EQ(Text(button), "<sprite=0>" + std::to_string(price));
        EXPECT_EQ(ColorOf(button), ButtonColor::LightGrey);
        Tap(button);
        EXPECT_EQ(owned(), 0);

        HaveGems(price);
        EXPECT_EQ(ColorOf(button), ButtonColor::Purple);
        Tap(button);
        // The first tap spent the whole balance, so this one must neither add a second good nor
        // take the gems below zero.
        Tap(button);
        EXPECT_EQ(owned(), gain);
        EXPECT_EQ(stats.gem, 0);
    }
    EXPECT_EQ(Counted(shell::Counter::goldDungeonKeyBought), 1);
}

TEST_F(GemShopTest, TheDoubleSpeedIsSoldOnceAndBoostsOnlyFromTierTwo)
{
    HaveGems(15000);
    Tap("speeds/0/buy");
    Tap("speeds/0/buy");
    Tap("shopTabs/4");
    EXPECT_TRUE(IsVisible("tier2LockedScreen"));
    Tap("boosts/1/buy");
    // Only the first speed purchase was charged: 15000 - 6000 = 9000. The repeat and the boost
    // behind the tier lock cost nothing.
    EXPECT_EQ(stats.gem, 9000);

    hub.IncreaseCharacterTierLevel();
    Tap("shopTabs/4");
    EXPECT_FALSE(IsVisible("tier2LockedScreen"));
    Tap("boosts/1/buy");
    Tap("boosts/1/buy");
    // Two purchases add their times, 2 x 1800 seconds, instead of restarting the timer.
    EXPECT_EQ(stats.coinBoostTime, 3600);
    EXPECT_THAT(CloseRewards(), ElementsAre("Coin Boost: 30 minutes"));
}

TEST_F(GemShopTest, TicketsAreAnnouncedOnceConfirmedAndRefundedOtherwise)
{
    HaveGems(2500);
    // The gems are taken on the tap and given back when the request fails, so the balance is 2500
    // again for the next status.
    for (const int status : {0, 404, 500})
    {
        Tap("tickets/1/buy");
        EXPECT_EQ(stats.gem, 0);
        Answer("addticket", status);
        EXPECT_EQ(stats.gem, 2500);
        EXPECT_EQ(TakePopUp(), "Cannot connect to server");
    }
    // A rewarded ticket costs no gems, so its failure gives the same message but has nothing to
    // refund.
    shop.AddArenaTicketAsReward(2);
    Answer("addticket", 0);
    EXPECT_EQ(TakePopUp(), "Cannot connect to server");

    Tap("tickets/1/buy");
    EXPECT_THAT(CloseRewards(), IsEmpty());
    // Neither the reward message nor the event may come before the server has confirmed the
    // purchase.
    EXPECT_EQ(ticketsAnnounced, 0);
    EXPECT_THAT(Answer("addticket", 200).body, HasSubstr(R"("ticket":5)"));
    EXPECT_THAT(CloseRewards(), ElementsAre(HasSubstr(": 5")));

    shop.AddArenaTicketAsReward(2);
    Answer("addticket", 200);
    EXPECT_THAT(CloseRewards(), IsEmpty());
    // The 5 bought and the 2 rewarded tickets both raise the event, but the rewarded ones add no
    // message of their own.
    EXPECT_EQ(ticketsAnnounced, 7);
    EXPECT_EQ(stats.gem, 0);
}

TEST_F(GemShopTest, ABoostCountsDownInMinutesThenSecondsAndGoes)
{
    stats.coinBoostTime = 62;
    const economy::BoostsUpIcons icons(context);
    EXPECT_FALSE(IsVisible("boostsUpIcons/0"));
    EXPECT_EQ(Text("boostsUpIcons/1"), "1m");
    // By the end of this run 62 has dropped to 60, which is shown in seconds: minutes start above
    // 60. The extra tenth keeps later readings clear of the moment of a tick.
    loop.Run(1.1);
    EXPECT_EQ(Text("boostsUpIcons/1"), "60s");
    stats.coinBoostTime = 1;
    loop.Run(1);
    EXPECT_EQ(Text("boostsUpIcons/1"), "0s");
    // A boost at zero keeps its icon for one more tick and is hidden on the next.
    EXPECT_TRUE(IsVisible("boostsUpIcons/1"));
    loop.Run(1);
    EXPECT_FALSE(IsVisible("boostsUpIcons/1"));
}

TEST_F(GemShopTest, ACouponIsSentInSmallLettersAndPaysEverythingBeforeShowingIt)
{
    Redeem("");
    EXPECT_EQ(TakePopUp(), "Enter a coupon code.");
    EXPECT_EQ(http.Count("coupon"), 0);

    HaveGems(0);
    stats.coin = 0;
    Redeem("ÉTÉ-Gift");
    EXPECT_EQ(Text("couponField"), "");
    // The accented capitals must be lowered too, not just the ASCII letters. In the reply, type 0
    // pays gems and type 7 pays coins.
    EXPECT_THAT(Answer("coupon/use", 200, R"({"reward":[{"type":0,"amount":50},{"type":7,"amount":2000}]})").body,
                HasSubstr("été-gift"));
    EXPECT_EQ(stats.gem, 50);
    EXPECT_EQ(stats.coin, 2000);
    EXPECT_THAT(CloseRewards(), ElementsAre("Gem: 50", "Coin: 2.00K"));
}

TEST_F(GemShopTest, ACouponPaysWhatItCanAndLeavesOutAnAmountThatWouldTakeAway)
{
    HaveGems(0);
    stats.coin = 0;
    Redeem("gift");
    // The negative entry is dropped from both the payment and the messages, while the entry after
    // it is still paid.
    Answer("coupon/use", 200, R"({"reward":[{"type":0,"amount":-5},{"type":7,"amount":10}]})");
    EXPECT_EQ(stats.gem, 0);
    EXPECT_EQ(stats.coin, 10);
    EXPECT_THAT(CloseRewards(), ElementsAre("Coin: 10.00"));
}

TEST_F(GemShopTest, ACouponThatFailsPaysNothing)
{
    // A complete payout with a message, paired below with failing statuses to show that the status
    // decides and the reward in the body is ignored.
    const std::string gems = R"({"message":"Hi","reward":[{"type":0,"amount":50}]})";
    // Status 0 and 500 give the fixed text even when the body has a message, while 403 and 404
    // show the message from the body. A body that cannot be parsed, a redirect and a success
    // without rewards show no text and pay nothing.
    const std::tuple<int, std::string, std::string> cases[] = {
        {0, "", "Cannot connect to server. Try again later."},
        {500, gems, "Cannot connect to server. Try again later."},
        {403, gems, "Hi"},
        {404, R"({"message":"<color=red>No</color> such code"})", "<color=red>No</color> such code"},
        {404, "<html>", ""},
        {302, gems, ""},
        {200, R"({"message":"Hi"})", ""},
    };
    HaveGems(0);
    for (const auto& [status, reply, popUp] : cases)
    {
        SCOPED_TRACE(status);
        Redeem("gift");
        EXPECT_TRUE(IsVisible("loading"));
        Answer("coupon/use", status, reply);
        EXPECT_FALSE(IsVisible("loading"));
        EXPECT_EQ(TakePopUp(), popUp);
        EXPECT_EQ(stats.gem, 0);
    }
}

TEST_F(GemShopTest, LevelGiftsComeInOrderAndPayOnce)
{
    economy::FreeGemsByLevel gifts(context);
    HaveGems(0);
    const std::pair<int, int> cases[] = {{5, 3000}, {10, 4000}, {20, 5000}, {30, 6000}, {40, 7000}, {50, 8000}};
    for (const auto& [level, gems] : cases)
    {
        // One level short, the gift stays locked and the tap pays nothing.
        stats.level = level - 1;
        Tap("levelGiftButton");
        EXPECT_TRUE(IsVisible("levelGiftLock"));
        EXPECT_EQ(stats.gem, 0);

        stats.level = level;
        // The level was written straight into stats, so the event has to be raised by hand for the
        // button to unlock.
        hub.onLevelUp.Raise();
        EXPECT_FALSE(IsVisible("levelGiftLock"));
        Tap("levelGiftButton");
        // Asks again for the first gift, which was paid in the first round, so the total must stay
        // at the current gift alone.
        gifts.GetFreeGems(state::LevelGift::Level5);
        EXPECT_EQ(stats.gem, gems);
        HaveGems(0);
    }
    EXPECT_FALSE(IsVisible("levelGiftButton"));
}
}

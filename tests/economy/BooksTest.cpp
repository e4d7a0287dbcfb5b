/*
 * Drives the books screen by tapping its named widgets and checks what reaches the coins, the bank
 * and the counters. Open builds the screen over the fixture's state, so each test sets its coins,
 * pages or bank total before calling it. Later taps change that same state, which is read back
 * through texts, colors and stats.
 */
#include "economy/books/BooksUI.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace
{
using shell::ButtonColor;
using shell::Counter;

struct Books : testing::Test, test::ServicesFixture
{
    void Open()
    {
        books.emplace(context, root, analytics, rewardedAd);
        Tap("booksButton");
    }

    std::optional<economy::BooksUI> books;
};

TEST_F(Books, APageIsBoughtOnlyWhileTheCoinsLast)
{
    stats.coin = 625;
    Open();
    EXPECT_EQ(ColorOf("bookRows/0/read"), ButtonColor::Yellow);
    Tap("bookRows/1/read");
    Tap("bookRows/0/read");
    // The first page took all 625 coins and the next costs 15% more, 718.75, so this tap buys
    // nothing.
    Tap("bookRows/0/read");

    EXPECT_EQ(stats.coin, 0);
    EXPECT_EQ(Text("bookRows/0/pageText"), "Page 1");
    EXPECT_EQ(Text("bookRows/1/pageText"), "Page 0");
    EXPECT_EQ(Text("bookRows/0/incomeText"), "<sprite=0>1.00/Second");
    EXPECT_EQ(Text("bookRows/0/read"), "<sprite=0>718.75");
    EXPECT_EQ(ColorOf("bookRows/0/read"), ButtonColor::LightGrey);
}

TEST_F(Books, TheBankFillsBehindTheClosedScreenAndPaysOutOnce)
{
    stats.coin = 0;
    hub.ReadaPage(1);
    Open();
    Tap("booksClose");
    // Income goes on while the screen is closed: 3.5 seconds bring three whole payments of 4.
    loop.Run(3.5);
    Tap("booksButton");
    EXPECT_EQ(Text("totaBankCoinText"), "Bank: <color=yellow><sprite=0>12.00</color>");

    Tap("booksCollect");
    // The bank is already empty, so this adds no coins, yet the counter still rises to 2.
    Tap("booksCollect");
    EXPECT_EQ(stats.coin, 12);
    EXPECT_EQ(Counted(Counter::booksNormalCollected), 2);
}

TEST_F(Books, AnAdTriplesTheBank)
{
    stats.coin = 0;
    stats.bookBankTotal = 100;
    Open();
    Tap("booksCollectX3");
    EXPECT_EQ(stats.coin, 0);
    WatchAd();
    EXPECT_EQ(stats.coin, 300);
    EXPECT_EQ(stats.bookBankTotal, 0);
    EXPECT_EQ(Counted(Counter::booksThreeTimesCollected), 1);
}

TEST_F(Books, OfflineIncomeWaitsUntilItIsAddedToTheBank)
{
    hub.ReadaPage(0);
    hub.IncreaseBuildingStoneUpgradeLevel(state::BuildingUpgrade::BookTimer);
    hub.SetBooksTotalOfflineIncome(3600);
    Open();
    // One page earns 1 a second and the upgraded limit is 4 hours, so 3600 of 14400 fills a
    // quarter.
    EXPECT_EQ(Find("offlineIncome").GetState().value, 0.25);
    EXPECT_TRUE(Text("offlineTimerText").ends_with("<color=green>4 hours.</color>"));

    Tap("booksAddToBank");
    Tap("booksAddToBank");
    EXPECT_EQ(stats.bookBankTotal, 3600);
    EXPECT_EQ(Find("offlineIncome").GetState().value, 0);
}
}

/*
 * Runs the books screen and the bank behind it. A timer adds the books' income to the bank each
 * second and then refreshes the screen, which skips the work while hidden. Buying pages takes
 * coins, and collecting moves the bank into the player's coins, tripled after an ad. The coin and
 * bank setters of the stats add what they are given, so a negative amount takes away.
 */
#include "economy/books/BooksUI.h"

#include "engine/text/FormatNumber.h"
#include "shell/Context.h"
#include "shell/ads/MyRewardedAd.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/widgets/Texts.h"

#include <fmt/core.h>

namespace economy
{
using shell::AmountText;
using shell::ButtonColor;
using shell::Counter;

namespace
{
constexpr double adFactor = 3;
constexpr double secondsPerHour = 3600;

}

BooksUI::BooksUI(shell::Context& context, shell::Widget& buildingButtons, shell::AnalyticsManager& analytics,
                 shell::MyRewardedAd& myRewardedAd)
    : context(context), analytics(analytics), myRewardedAd(myRewardedAd),
      booksButton(buildingButtons, "booksButton", [this] { OpenUI(); }),
      mainBooksUI(context.root, "books", context.sound), owner(context.loop)
{
    InstanitateUI();
    UpdateOfflineIncomeUI();
    // Adding to the bank comes before the refresh, so the screen shows the new sum at once.
    owner.Every(1,
                [this, &stats = context.stats]
                {
                    stats.SetTotalBankCoin(stats.GetTotalBookIncomePerSecond());
                    UpdateUI();
                });
}

void BooksUI::OpenUI()
{
    mainBooksUI.Open();
    UpdateUI();
}

void BooksUI::CloseUI()
{
    mainBooksUI.Close();
}

// Does nothing when the coins fall short. The price is read once, before the page is added, so the
// amount checked is the amount paid.
void BooksUI::ReadaPage(int book)
{
    const double price = context.stats.GetBookPrice(book);
    if (context.stats.GetCoin() < price)
        return;
    context.stats.SetCoin(-price);
    context.stats.ReadaPage(book);
    context.sound.PlayButtonSound();
    rows[book].Pulse();
    UpdateUI();
}

void BooksUI::Collect()
{
    analytics.Aggregate(Counter::booksNormalCollected);
    PayOutBank(1);
}

void BooksUI::CollectX3()
{
    // The payout waits in the callback; offering the ad alone moves no coins.
    myRewardedAd.Offer(shell::RewardedAdRewardType::Book, [this] { GiveAdReward(); });
}

void BooksUI::AddOfflineIncomeToBank()
{
    analytics.Aggregate(Counter::booksAddToBankCollected);
    context.sound.PlayButtonSound();
    context.sound.PlayItemBuySound();
    // The income has to reach the bank before the reset below clears it.
    context.stats.SetTotalBankCoin(context.stats.GetBooksTotalOfflineIncome());
    context.stats.ResetBooksTotalOfflineIncome();
    UpdateUI();
    UpdateOfflineIncomeUI();
}

void BooksUI::InstanitateUI()
{
    rows.Resize(context.stats.GetAllBooks().size());
    for (int book = 0; book < rows.Count(); ++book)
    {
        rows[book].cover.SetIcon(fmt::format("icons/book-{}", book));
        // Captures the index by value, since the loop's variable is gone by the time of a tap.
        rows[book].button.OnTap([this, book] { ReadaPage(book); });
    }
}

void BooksUI::GiveAdReward()
{
    PayOutBank(adFactor);
    analytics.Aggregate(Counter::booksThreeTimesCollected);
}

// Empties the bank into the player's coins, multiplied by the factor. With 200 in the bank and a
// factor of 3, the coins grow by 600 and the bank loses 200. The bank is read at payout, so income
// that arrived while an ad ran counts too.
void BooksUI::PayOutBank(double factor)
{
    const double bank = context.stats.GetTotalBankCoin();
    context.stats.SetCoin(factor * bank);
    context.stats.SetTotalBankCoin(-bank);
    context.sound.PlayButtonSound();
    context.sound.PlayItemBuySound();
    if (bank > 0)
        totaBankCoinText.Pulse();
    UpdateUI();
}

void BooksUI::UpdateUI()
{
    // Hidden screens are not redrawn, which is why OpenUI opens the window before it calls this.
    if (!mainBooksUI.IsShown())
        return;
    const state::StatsManager& stats = context.stats;
    for (int book = 0; book < rows.Count(); ++book)
    {
        BookTab& row = rows[book];
        const double price = stats.GetBookPrice(book);
        row.pageText.SetText("Page " + engine::FormatFixed(stats.GetAllBooks()[book].bookPage));
        row.incomeText.SetText(AmountText(stats.GetBookIncome(book)) + "/Second");
        row.button.SetText(AmountText(price));
        row.button.SetOffered(stats.GetCoin() >= price, ButtonColor::Yellow);
    }
    coinText.SetText(AmountText(stats.GetCoin()));
    offlineTimerText.SetText(
        fmt::format("Books generate income even while you are offline up to <color=green>{} hours.</color>",
                    engine::FormatFixed(stats.GetOfflineTimerMaxBooks() / secondsPerHour)));
    totalIncomePerSecondText.SetText(
        fmt::format("Income: <color=yellow>{}/Second</color>", AmountText(stats.GetTotalBookIncomePerSecond())));
    totaBankCoinText.SetText(fmt::format("Bank: <color=yellow>{}</color>", AmountText(stats.GetTotalBankCoin())));
}

// The bar is full at the most that the books can earn offline at the current income. With a limit
// of 7200 seconds and 5 coins a second that is 36000, so 9000 waiting fills a quarter.
void BooksUI::UpdateOfflineIncomeUI()
{
    const state::StatsManager& stats = context.stats;
    const double income = stats.GetBooksTotalOfflineIncome();
    offlineIncome.SetValue(income, stats.GetOfflineTimerMaxBooks() * stats.GetTotalBookIncomePerSecond());
    offlineIncome.SetText(AmountText(income));
}
}

/*
 * Prices book pages, keeps the combined income per second as a stored sum and credits income for
 * time away. ReadaPage adds a page and then rebuilds the sum, so the two stay in step. The
 * building bonus is left out of the stored sum and applied when GetTotalBookIncomePerSecond reads
 * it, so a new bonus counts at once without a rebuild.
 */
#include "state/hub/StatsManager.h"

#include "state/hub/Amounts.h"

#include <algorithm>

namespace state
{
namespace
{
constexpr double pagePriceGrowth = 1.15;
constexpr double secondsPerHour = 3600;
}

double StatsManager::GetBookIncome(int book) const
{
    const Book& entry = stats.booksList.at(static_cast<std::size_t>(book));
    return entry.bookBaseIncome * entry.bookPage;
}

// Compound growth: a base price of 100 with 2 pages read gives 100 * 1.15 * 1.15 = 132.25.
double StatsManager::GetBookPrice(int book) const
{
    const Book& entry = stats.booksList.at(static_cast<std::size_t>(book));
    return entry.bookBasePrice * std::pow(pagePriceGrowth, entry.bookPage);
}

void StatsManager::ReadaPage(int book)
{
    stats.booksList.at(static_cast<std::size_t>(book)).bookPage += 1;
    IncreaseQuestCount(CampaignQuest::ReadPages, 1);
    SetTotalBookIncomePerSecond();
}

void StatsManager::SetTotalBookIncomePerSecond()
{
    // Starting from zero keeps repeated calls from counting a book twice.
    stats.booksTotalIncomePerSecond = 0;
    for (int book = 0; book < bookCount; ++book)
    {
        Add(stats.booksTotalIncomePerSecond, GetBookIncome(book), "booksTotalIncomePerSecond");
    }
}

double StatsManager::GetTotalBookIncomePerSecond() const
{
    const double bonus = GetBuildingStoneUpgradeBonus(BuildingUpgrade::BookIncome);
    // The bonus is a whole factor, not an extra share, so 2 doubles the income and 0 stands for no
    // upgrade.
    return stats.booksTotalIncomePerSecond * (bonus != 0 ? bonus : 1);
}

void StatsManager::SetTotalBankCoin(double amount)
{
    Add(stats.bookBankTotal, amount, "bookBankTotal");
}

void StatsManager::CheckOfflineIncomeBooks()
{
    // A server clock that is behind the last save credits nothing.
    const double seconds = std::clamp(GetOfflineTimeDifference().TotalSeconds(), 0.0, GetOfflineTimerMaxBooks());
    SetBooksTotalOfflineIncome(seconds * GetTotalBookIncomePerSecond());
}

double StatsManager::GetOfflineTimerMaxBooks() const
{
    const int extraHours = engine::SaturatingInt(GetBuildingStoneUpgradeBonus(BuildingUpgrade::BookTimer));
    return INITIALMAXBOOKSOFFLINEINCOMESECONDS + secondsPerHour * std::max(extraHours, 0);
}

void StatsManager::SetBooksTotalOfflineIncome(double amount)
{
    constexpr std::string_view member = "booksTotalOfflineIncome";
    const double cap = GetOfflineTimerMaxBooks() * GetTotalBookIncomePerSecond();
    // The amount is added to what is already stored, and the cap covers both together. An infinite
    // amount would vanish behind the cap here, which is why the amount is tested as well as the
    // total.
    const double total = std::min(stats.booksTotalOfflineIncome + amount, cap);
    if (IsAcceptable(amount, member) && IsAcceptable(total, member))
    {
        stats.booksTotalOfflineIncome = total;
    }
}
}

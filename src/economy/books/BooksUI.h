#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Window.h"

namespace shell
{
class AnalyticsManager;
struct Context;
class MyRewardedAd;
}

namespace economy
{
/// The books screen. Each page bought raises a book's income, which flows into a bank once a second whether or not the
/// screen is open. What the books earned while the game was closed waits apart until the player adds it to the bank.
class BooksUI
{
public:
    /// The button that opens the screen joins `buildingButtons`.
    BooksUI(shell::Context& context, shell::Widget& buildingButtons, shell::AnalyticsManager& analytics,
            shell::MyRewardedAd& myRewardedAd);

    void OpenUI();
    void CloseUI();

    void ReadaPage(int book);
    void Collect();
    void CollectX3();
    void AddOfflineIncomeToBank();

private:
    struct BookTab : shell::Panel
    {
        using Panel::Panel;

        shell::Picture cover{*this, "cover"};
        shell::Label pageText{*this, "pageText"};
        shell::Label incomeText{*this, "incomeText"};
        shell::Button button{*this, "read"};
    };

    void InstanitateUI();
    void GiveAdReward();
    void PayOutBank(double factor);
    void UpdateUI();
    void UpdateOfflineIncomeUI();

    shell::Context& context;
    shell::AnalyticsManager& analytics;
    shell::MyRewardedAd& myRewardedAd;

    shell::Button booksButton;
    shell::Window mainBooksUI;
    shell::Button closeButton{mainBooksUI, "booksClose", [this] { CloseUI(); }};
    shell::Rows<BookTab> rows{mainBooksUI, "bookRows"};
    shell::Label coinText{mainBooksUI, "booksCoinText"};
    shell::Label totalIncomePerSecondText{mainBooksUI, "totalIncomePerSecondText"};
    shell::Label totaBankCoinText{mainBooksUI, "totaBankCoinText"};
    shell::Button collectButton{mainBooksUI, "booksCollect", [this] { Collect(); }, shell::ButtonColor::Green};
    shell::Button collect3XButton{mainBooksUI, "booksCollectX3", [this] { CollectX3(); }, shell::ButtonColor::Purple};
    shell::Label offlineTimerText{mainBooksUI, "offlineTimerText"};
    shell::Bar offlineIncome{mainBooksUI, "offlineIncome"};
    shell::Button addToBankButton{mainBooksUI, "booksAddToBank", [this] { AddOfflineIncomeToBank(); }};
    engine::Owner owner;
};
}

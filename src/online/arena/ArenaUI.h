#pragma once

#include "net/Replies.h"
#include "online/arena/ArenaHistory.h"
#include "online/arena/ArenaInfo.h"
#include "online/arena/ArenaShop.h"
#include "shell/widgets/Window.h"

namespace online
{
class UsernameScreen;

/// The arena's lobby. It registers the player, keeps the server's copy of his fighter up to date and searches for
/// opponents. It holds his standing as last fetched, and adjusts that itself after fights and ticket gains until the
/// next fetch replaces it.
class ArenaUI
{
public:
    static constexpr int requiredLevel = 50;
    static constexpr int trophiesPerFight = 16;

    /// Its entrance button joins `building`.
    ArenaUI(shell::Context& context, shell::Widget& building, UsernameScreen& usernameScreen, ArenaShop& arenaShop);

    /// Opens the lobby or, for a player without a name, the username dialog.
    void OpenArenaUIRequest();
    /// Whether he has a ticket is for the server to say.
    void FindOpponent();

    int GetTickets() const { return arenaUIOpenStats ? arenaUIOpenStats->arenaInfoStats.tickets : 0; }
    int GetTrophies() const { return arenaUIOpenStats ? arenaUIOpenStats->openUi.total_points : 0; }

    void ReduceTicketsByOne() { IncreaseTicketsByAmount(-1); }
    void IncreaseTicketsByAmount(int amount);
    /// Adds the win or the loss, and its trophies.
    void CountFight(bool isWinner);

    /// The server has taken a ticket and waits for the result.
    engine::Event<net::ArenaStats> onOpponentFound;

private:
    void OnEnterReply(int status, const std::string& reply);
    /// Returns whether the reply held a standing.
    bool AdoptStanding(int status, const std::string& reply);
    void OpenArenaUI();
    void OpenArenaLocked();
    void CloseArenaUI();
    void UpdateTexts();
    void InsertArenaUser();
    void UpdateArenaStats();
    void OnOpponentReply(int status, const std::string& reply);

    shell::Context& context;
    UsernameScreen& usernameScreen;
    ArenaShop& arenaShop;
    std::optional<net::ArenaUIOpenStats> arenaUIOpenStats;
    bool isUIdataChanged = true;
    bool isSearching = false;
    /// Since the last upload of the fighter.
    float timer;

    shell::Button arenaButton;
    shell::Window background;
    shell::Button closeButton{background, "arenaClose", [this] { CloseArenaUI(); }};

    shell::Panel arenaEnterUI{background, "arenaRegistration"};
    shell::Label arenaEnterLockedObject{arenaEnterUI, "arenaLock"};
    shell::Button registerButton{arenaEnterUI, "arenaRegister", [this] { InsertArenaUser(); }};

    shell::Panel arenaRealUI{background, "arenaStanding"};
    shell::Portrait hero{arenaRealUI, "arenaHero"};
    shell::Label usernameText{arenaRealUI, "arenaUsername"};
    shell::Label scoreText{arenaRealUI, "arenaTrophies"};
    shell::Label winsText{arenaRealUI, "arenaWins"};
    shell::Label lossesText{arenaRealUI, "arenaLosses"};
    shell::Label ticketsText{arenaRealUI, "arenaTickets"};
    shell::Label seasonText{arenaRealUI, "arenaSeason"};
    shell::Rows<shell::Label> statistics{arenaRealUI, "fighterStatistics"};
    shell::Button findOpponentButton{arenaRealUI, "findOpponentButton", [this] { FindOpponent(); }};
    shell::Button shopButton{arenaRealUI, "arenaShopButton", [this] { arenaShop.OpenArenaShop(); },
                             shell::ButtonColor::Purple};
    shell::Panel notificationObject{shopButton, "arenaShopDot"};
    ArenaHistory history{context, arenaRealUI};
    ArenaInfo info{context, arenaRealUI};
    engine::Owner owner;
};
}

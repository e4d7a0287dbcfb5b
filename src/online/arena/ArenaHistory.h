#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Window.h"

namespace net
{
struct FightHistory;
}
namespace shell
{
struct Context;
}

namespace online
{
/// The window with the player's past fights, and the lobby's button that opens it. The list is fetched once, and again
/// after each fight that he starts.
class ArenaHistory
{
public:
    ArenaHistory(shell::Context& context, shell::Widget& lobby);

    void MakeStale() { isFightHistoryChanged = true; }

private:
    struct FightHistoryTab : shell::Picture
    {
        using Picture::Picture;

        shell::Label timeText{*this, "timeText"};
        shell::Label usernameText{*this, "usernameText"};
        shell::Label resultText{*this, "resultText"};
    };

    void RequestFightHistory();
    void OnHistoryReply(int status, const std::string& reply);
    void ListFights(const net::FightHistory& history);
    void OpenFightHistory();
    void CloseArenaFightHistoryUI();

    shell::Context& context;
    bool isFightHistoryChanged = true;

    shell::Button openButton;
    shell::Window fightHistoryBackground;
    shell::Rows<FightHistoryTab> rows{fightHistoryBackground, "fights"};
    shell::Button closeButton{fightHistoryBackground, "fightHistoryClose", [this] { CloseArenaFightHistoryUI(); }};
    engine::Owner owner;
};
}

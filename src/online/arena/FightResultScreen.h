#pragma once

#include "shell/widgets/Widgets.h"

namespace shell
{
struct Context;
}
namespace world
{
struct Gear;
}

namespace online
{
class ArenaUI;

/// Tells the player how his fight ended, and offers the next one or the way home.
class FightResultScreen : public shell::Panel
{
public:
    explicit FightResultScreen(shell::Context& context);

    void Open(bool isWinner, std::string_view opponentName, const world::Gear& ownGear, const ArenaUI& arenaUI);

    shell::Button findOpponentButton{*this, "nextOpponentButton"};
    shell::Button leaveButton{*this, "leaveArenaButton"};

private:
    shell::Context& context;
    shell::Panel victory{*this, "victory"};
    shell::Portrait hero{*this, "resultHero"};
    shell::Label resultText{*this, "fightResultText"};
    shell::Label trophiesText{*this, "resultTrophies"};
    shell::Label ticketsText{*this, "resultTickets"};
};
}

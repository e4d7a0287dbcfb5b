#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Widgets.h"

namespace shell
{
struct Context;
}

namespace online
{
/// The lobby's three information buttons and the window that they share. Its countdowns run while it is open.
class ArenaInfo
{
public:
    ArenaInfo(shell::Context& context, shell::Widget& lobby);

private:
    enum class Topic
    {
        Tickets,
        Season,
        Damage
    };

    void OpenInfoTab(Topic topic);
    void CloseInfoTab();
    std::string InfoText() const;

    shell::Context& context;
    Topic whichInfoTab = Topic::Tickets;

    shell::Button ticketInfoButton;
    shell::Button seasonInfoButton;
    shell::Button damageInfoButton;
    /// Its text is the window's title.
    shell::Label infoTab;
    shell::Label infoText{infoTab, "arenaInfoText"};
    shell::Button closeButton{infoTab, "arenaInfoClose", [this] { CloseInfoTab(); }, shell::ButtonColor::Green};
    engine::Owner owner;
};
}

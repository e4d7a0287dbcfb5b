/*
 * Fills one shared window with the explanation of whichever topic was tapped. Opening stores the
 * topic, and the text is built from that stored value, both at once and again each second while
 * the window is shown, which keeps the countdowns moving.
 */
#include "online/arena/ArenaInfo.h"

#include "net/CurrentTime.h"
#include "online/leaderboards/Boards.h"
#include "shell/Context.h"

#include <array>

namespace online
{
namespace
{
struct Heading
{
    const char* title;
    const char* icon;
};

// Indexed by Topic, so the order here must match the order of that enum.
constexpr std::array headings{
    Heading{"Tickets", "icons/arena-ticket"},
    Heading{"Season", "icons/calendar"},
    Heading{"Pvp Damage", "icons/damage"},
};

/// A season is a calendar month, up to its last second.
engine::DateTime SeasonEnd(engine::DateTime now)
{
    // For any moment in March, NextMonth gives the start of April, and one second less is 31 March
    // 23:59:59.
    return NextMonth(now) - engine::TimeSpan::FromSeconds(1);
}
}

ArenaInfo::ArenaInfo(shell::Context& context, shell::Widget& lobby)
    : context(context), ticketInfoButton(lobby, "ticketInfoButton", [this] { OpenInfoTab(Topic::Tickets); }),
      seasonInfoButton(lobby, "seasonInfoButton", [this] { OpenInfoTab(Topic::Season); }),
      damageInfoButton(lobby, "damageInfoButton", [this] { OpenInfoTab(Topic::Damage); }),
      infoTab(context.root, "arenaInfo", shell::Initially::Hidden), owner(context.loop)
{
    owner.Every(1,
                [this]
                {
                    if (infoTab.IsShown())
                        infoText.SetText(InfoText());
                });
}

void ArenaInfo::OpenInfoTab(Topic topic)
{
    context.sound.PlayButtonSound();
    context.sound.PlayScreenPopUpSound();
    // Must be set before InfoText is called below, which reads it to choose the text.
    whichInfoTab = topic;
    const Heading& heading = headings.at(engine::Index(topic));
    infoTab.SetText(heading.title);
    infoTab.SetIcon(heading.icon);
    infoText.SetText(InfoText());
    infoTab.Show();
}

void ArenaInfo::CloseInfoTab()
{
    context.sound.PlayButtonSound();
    infoTab.Hide();
}

std::string ArenaInfo::InfoText() const
{
    const net::CurrentTime& clock = context.clock;
    switch (whichInfoTab)
    {
    case Topic::Tickets:
        // Counts down to the same stored time that governs the refill of the shop's ads.
        return "You receive </color=green>10</color> arena tickets each day. "
               "Your next 10 tickets will be gained in:<sprite=0>" +
               clock.GetTimeDiffString(context.stats.GetArenaAdCanWatchTime());
    case Topic::Season:
        return "Each season you earn rewards based on your ranking. You can see the rewards in leaderboard. "
               "When the season ends, your total trophies, wins and losses will reset. "
               "This season will end in:<sprite=0>" +
               clock.GetTimeDiffStringWithDays(SeasonEnd(clock.GetCurrentTime()));
    // Has no countdown, so it leaves the switch for the fixed text at the end.
    case Topic::Damage: break;
    }
    return "Pvp damage is calculated by multiplying your sword's damage with your pvp damage bonus.";
}
}

/*
 * Fills the panel that closes an arena fight and shows it. Open sets the outcome, the player's
 * figure and the standing, and offers the next fight only while a ticket is left. The counts are
 * read from the ArenaUI at that moment and not kept, so a fight has to be counted there before
 * Open if the totals are to include it.
 */
#include "online/arena/FightResultScreen.h"

#include "engine/text/Markup.h"
#include "online/arena/ArenaUI.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"
#include "world/hero/Gear.h"

#include <fmt/core.h>

namespace online
{
namespace
{
// The name lands between colour tags, so the caller passes it through PlainText first.
std::string ResultText(bool isWinner, const std::string& name)
{
    if (isWinner)
        return fmt::format("Congratulations! You <color=green>won</color> the fight vs <color=lightblue>{}</color> "
                           "and earned   <sprite=0><color=green>{} trophies.</color>",
                           name, ArenaUI::trophiesPerFight);
    return fmt::format("You <color=red>lost</color> the fight vs <color=lightblue>{}</color> "
                       "and lost   <sprite=0><color=red>{} trophies.</color>",
                       name, ArenaUI::trophiesPerFight);
}
}

FightResultScreen::FightResultScreen(shell::Context& context)
    : Panel(context.root, "fightResult", shell::Initially::Hidden), context(context)
{
}

void FightResultScreen::Open(bool isWinner, std::string_view opponentName, const world::Gear& ownGear,
                             const ArenaUI& arenaUI)
{
    context.sound.PlayScreenPopUpSound();
    victory.Show(isWinner);
    hero.SetFigure(world::heroSkeleton, ownGear.Skins());
    resultText.SetText(ResultText(isWinner, engine::PlainText(opponentName)));
    trophiesText.SetText(shell::CountText(arenaUI.GetTrophies()));
    ticketsText.SetText(shell::CountText(arenaUI.GetTickets()));
    // With no standing fetched yet, GetTickets gives 0 and the button is not offered.
    findOpponentButton.SetOffered(arenaUI.GetTickets() > 0, shell::ButtonColor::Green);
    Show();
}
}

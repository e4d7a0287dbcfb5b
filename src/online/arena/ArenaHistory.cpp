/*
 * Shows the player's past fights in a window, fetching them only when the rows may be out of date.
 * A tap on the button either opens the rows already built or requests the list, and the reply
 * fills them before the window opens. A single flag decides between the two: it starts set,
 * MakeStale sets it again, and a reply that could be read clears it.
 */
#include "online/arena/ArenaHistory.h"

#include "engine/text/Markup.h"
#include "net/API.h"
#include "net/CurrentTime.h"
#include "online/LoadingCover.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"

namespace online
{
ArenaHistory::ArenaHistory(shell::Context& context, shell::Widget& lobby)
    : context(context), openButton(lobby, "fightHistoryButton", [this] { RequestFightHistory(); }),
      fightHistoryBackground(context.root, "fightHistory", context.sound), owner(context.loop)
{
}

void ArenaHistory::RequestFightHistory()
{
    context.sound.PlayButtonSound();
    if (!isFightHistoryChanged)
    {
        OpenFightHistory();
        return;
    }
    context.ui.OpenLoading(true);
    owner.Start(
        context.api.GetArenaFightHistory(context.stats.GetUID(), std::bind_front(&ArenaHistory::OnHistoryReply, this)));
}

void ArenaHistory::OnHistoryReply(int status, const std::string& reply)
{
    // Without a readable history the flag stays set and the window stays shut, so the next tap
    // asks again.
    if (const auto history = FinishLoading<net::FightHistory>(context.ui, status, reply))
    {
        ListFights(*history);
        isFightHistoryChanged = false;
        OpenFightHistory();
    }
}

void ArenaHistory::ListFights(const net::FightHistory& history)
{
    constexpr engine::Color green{0x00FF00};
    constexpr engine::Color red{0xFF0000};
    rows.Resize(history.fights.size());
    for (std::size_t i = 0; i < history.fights.size(); ++i)
    {
        const net::Fight& fight = history.fights[i];
        // A fight counts as won only if the winner's id is the player's own; any other id shows as
        // a loss.
        const bool isWin = fight.winner_uid == context.stats.GetUID();
        FightHistoryTab& row = rows[i];
        row.SetIcon(isWin ? "icons/win" : "icons/lose");
        row.timeText.SetText("<sprite=0> " + context.clock.GetTimeDiffStringArena(fight.created_at));
        row.usernameText.SetText(shell::WithIcon(engine::PlainText(fight.username)));
        row.resultText.SetText(isWin ? "Win" : "Lose");
        row.resultText.SetTextColor(isWin ? green : red);
    }
}

void ArenaHistory::OpenFightHistory()
{
    fightHistoryBackground.PopUp();
}

void ArenaHistory::CloseArenaFightHistoryUI()
{
    fightHistoryBackground.Close();
}
}

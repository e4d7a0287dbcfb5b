/*
 * Builds a game with no window and drives it by widget paths. The constructor that takes Prepare
 * delegates to the other one, then sets the clock, makes a migrated record, lets the caller change
 * it, has it adopted and only then allows saving and loads the game scene. Find throws on an
 * unknown path, so Text and Tap do too.
 */
#include "headless/HeadlessGame.h"

#include "engine/text/Markup.h"

namespace tools
{
HeadlessGame::HeadlessGame(state::DataFolder& folder, shell::Audio& audio, net::HttpClient& http,
                           const app::Options& options, const engine::Content* otherContent)
    : game({otherContent != nullptr ? *otherContent : content, device, audio, folder, http}, options)
{
    folder.Write("adconsent.txt", "accepted");
}

HeadlessGame::HeadlessGame(state::DataFolder& folder, shell::Audio& audio, net::HttpClient& http,
                           const Prepare& prepare, std::uint64_t seed, const engine::Content* otherContent)
    : HeadlessGame(folder, audio, http, app::Options{.seed = seed}, otherContent)
{
    const engine::DateTime now = engine::DateTime::Parse("2026-03-11T12:00:00Z").value();
    game.core.clock.SetCurrentTime(now);

    state::Stats record = state::InstantiateStats(now, "player");
    stats.CheckAndUpgradeGameVersion(record);
    record.isTutorialCompleted = record.isFirstTimeTownCompleted = true;
    // Runs after the migration and the flags, so it sees the upgraded record and its own changes
    // win.
    if (prepare)
        prepare(record);

    bool isAdopted = false;
    stats.SetUID("uid");
    stats.AssignStats(std::move(record), [&isAdopted](bool result) { isAdopted = result; });
    // This needs the callback to have run by now; otherwise the record counts as refused.
    if (!isAdopted)
        throw std::invalid_argument("The prepared record is unsound.");
    game.core.saveGame.SetCanSave(true);
    game.LoadGameScene();
}

shell::Widget& HeadlessGame::Find(std::string_view path) const
{
    if (shell::Widget* const widget = game.core.root.Find(path))
        return *widget;
    throw std::invalid_argument("There is no widget " + std::string(path));
}

std::string HeadlessGame::Text(std::string_view path) const
{
    return engine::StripMarkup(Find(path).GetState().text);
}

void HeadlessGame::Tap(std::string_view path) const
{
    if (!IsVisible(path))
        throw std::invalid_argument(std::string(path) + " is not visible.");
    Find(path).Tap();
}
}

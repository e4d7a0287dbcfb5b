/*
 * Builds a game on in-memory ports, hands it a prepared player's record and only then loads the
 * game scene. The lookups afterwards reach its widgets by path and throw where a path leads
 * nowhere.
 */
#include "support/TestGame.h"

#include "engine/text/Markup.h"

namespace test
{
TestGame::TestGame(const std::function<void(state::Stats&)>& prepare, std::uint64_t seed)
    : game({content, device, audio, folder, http}, {.seed = seed})
{
    const engine::DateTime now = engine::DateTime::Parse("2026-03-11T12:00:00Z").value();
    game.core.clock.SetCurrentTime(now);

    state::Stats record = state::InstantiateStats(now, "player");
    stats.CheckAndUpgradeGameVersion(record);
    record.isTutorialCompleted = record.isFirstTimeTownCompleted = true;
    // Runs after the defaults, so a test can also take back the finished tutorial.
    if (prepare)
        prepare(record);

    // The check below counts on the callback having run before AssignStats returns.
    bool isAdopted = false;
    stats.SetUID("uid");
    stats.AssignStats(std::move(record), [&isAdopted](bool result) { isAdopted = result; });
    if (!isAdopted)
        throw std::invalid_argument("The prepared record is unsound.");
    game.core.saveGame.SetCanSave(true);
    folder.files["adconsent.txt"] = "accepted";
    game.LoadGameScene();
}

shell::Widget& TestGame::Find(std::string_view path) const
{
    if (shell::Widget* const widget = game.core.root.Find(path))
        return *widget;
    throw std::invalid_argument("There is no widget " + std::string(path));
}

std::string TestGame::Text(std::string_view path) const
{
    return engine::StripMarkup(Find(path).GetState().text);
}

void TestGame::Tap(std::string_view path) const
{
    // Find does not look at visibility, so a tap on a hidden widget is refused here.
    if (!IsVisible(path))
        throw std::invalid_argument(std::string(path) + " is not visible.");
    Find(path).Tap();
}
}

/*
 * Drives whole games and turns anything wrong into an exception. Play sets up a fresh network,
 * Begin creates the player and saves the progress on a sound network, and Step then repeats:
 * meddle, look, act, check. Start and Quit bracket each run of the game, and a restart is a Quit
 * followed by a Start over the same data folder. All chance comes from one seeded generator, which
 * also seeds the hands, the network and the game. The tallies, the seen screens and the hands'
 * memory last across several calls of Play.
 */
#include "monkey/Monkey.h"

#include "app/GameScene.h"
#include "drive/QtWarnings.h"
#include "monkey/Balances.h"
#include "monkey/Pick.h"

namespace tools
{
namespace
{
// Small, since pixels are what costs time: 16:9, 4:3 and 21:9.
constexpr QSize windowSizes[] = {{640, 360}, {640, 480}, {840, 360}};
// Zero stands twice among six, so a third of the restarts happen at once; the last entry is 31
// days, 744 hours.
constexpr double hoursAway[] = {0, 0, 0.1, 3, 30, 24 * 31};
constexpr float spoiledShare = 0.4f;
constexpr float testPanelShare = 0.15f;
constexpr std::size_t trailLength = 40;

// Chances for each action.
constexpr float paintChance = 1.0f / 200;
// In a game of 2000 actions this comes to about two restarts.
constexpr float restartChance = 1.0f / 900;
constexpr float giftChance = 1.0f / 400;
constexpr float focusChance = 1.0f / 300;

// After so many actions away from open play the monkey tries to get back, and after so many it gives up.
constexpr int restless = 120;
// Leaves 700 - 120 = 580 calm actions in which to find the way out.
constexpr int trapped = 700;
constexpr double secondsBetweenTries = 1;

bool CanTap(const std::vector<SeenItem>& seen, const char* name)
{
    return std::ranges::any_of(seen, [name](const SeenItem& item) { return item.touchPoint && item.name == name; });
}

std::string Listed(const auto& entries, const auto& text)
{
    std::string list;
    for (const auto& [name, value] : entries)
        list += text(name, value);
    return list;
}
}

// random is declared before hands and so is ready to seed it.
Monkey::Monkey(std::uint64_t seed) : random(seed), hands(random.Next())
{
    WatchQtWarnings();
}

void Monkey::Play(const Progress& progress, int actions, const std::string& dataFolder)
{
    settings.dataFolder = dataFolder;
    // The former run must be gone before its network is replaced; the Quit at the end of each game
    // sees to that. If a step throws, the run is left in place, so that SaveScreenshot can still
    // show it.
    network.emplace(dataFolder, random.Next(), faults);
    Begin(progress);
    for (int action = 0; action < actions; ++action)
        Step();
    Quit();
}

void Monkey::Begin(const Progress& progress)
{
    Note(fmt::format("begin the {} game", progress.name));
    Start();
    // The new network's faultRate is still 0, and Step first raises it, so this login has no
    // faults to excuse it.
    run->Screen().Hold(run->Screen().Reach("serverLocal"), 0);
    if (run->game.Scene() == nullptr)
        throw std::runtime_error("The first login failed on a sound network.");
    progress.GrantTo(run->game.core.stats);
    // Saved and then started again, so that play begins from a stored game, as it would for a
    // returning player.
    run->game.core.saveGame.SaveToCloud();
    run->Pass(0.1);
    Quit();

    // Both codes are among the texts that Hands types, so random typing can redeem them.
    network->Server().RunSubcommand({"coupon", "--code", "welcome", "--reward", "0:500", "--reward", "21:5"});
    network->Server().RunSubcommand({"coupon", "--code", "skins", "--reward", "1", "--reward", "1", "--reward", "18"});
    Start();
}

void Monkey::Start()
{
    settings.size = Pick(random, windowSizes);
    settings.options.seed = random.Next();
    // Its gifts would soon make every game a late one.
    settings.options.hasTestPanel = random.Chance(testPanelShare);
    // Must come before the run is made, since it puts the proxy's address into the options that
    // the game starts with.
    network->Prepare(settings.options);
    run.emplace(settings, animations, *network);
    // Painting is off except where Step turns it on for a single look, because it costs the most
    // time.
    run->Screen().SetPainting(false);
    actionsConfined = 0;
}

void Monkey::Quit()
{
    // The game's own reader throws if the file that it leaves is not one that the next start would adopt.
    run->device.onQuitting.Raise();
    // Read while the run still exists, since it owns saveGame. A missing save is a fault only if
    // the game was able to save.
    if (const std::optional<state::Stats> saved = run->game.core.saveGame.GetSaveLocally())
        CheckBalances(*saved);
    else if (run->game.core.saveGame.CanSave())
        throw std::runtime_error("The game left no save.");
    run.reset();
    // Checked after the reset, so that what is logged while the game is torn down counts too.
    CheckLogs();
}

void Monkey::Step()
{
    // Past 120 confined actions the faults and the meddling stop and all controls get equal
    // chances. If the monkey still finds no way out, neither bad luck with replies nor its own
    // habits are to blame.
    hands.isImpartial = actionsConfined > restless;
    network->faultRate = hands.isImpartial ? 0 : spoiledShare;
    // A restart would get the monkey out of a trap.
    if (hands.isImpartial)
        run->Pass(secondsBetweenTries);
    else
        Meddle();

    // The monkey may have pressed something that closes the game, which is no fault: it is started
    // again.
    if (run->device.hasQuit)
    {
        Quit();
        Start();
    }

    // Taken only now, because a restart above replaces the run and its screen.
    SteppedWindow& screen = run->Screen();
    // NoteScreens stands first so that it runs at every step; after the ||, it would be skipped
    // whenever the chance came up.
    screen.SetPainting(NoteScreens() || random.Chance(paintChance));
    const std::vector<SeenItem> seen = screen.Look();
    screen.SetPainting(false);
    CheckWayOut(seen);

    const int requests = network->CountRequests();
    Note(hands.Act(*run, seen));
    // An action that brought new requests to the proxy is favoured, since that is where the faults
    // can strike.
    if (network->CountRequests() > requests)
        hands.Encourage();
    CheckLogs();
    CheckBalances(run->game.core.stats.GetStats());
}

void Monkey::Meddle()
{
    if (random.Chance(restartChance))
    {
        const double hours = Pick(random, hoursAway);
        Note(fmt::format("restart after {} hours", hours));
        Quit();
        // The clock moves between the two runs, so the game meets the gap as it starts and not in
        // the middle of play.
        network->now = network->now + engine::TimeSpan::FromHours(hours);
        Start();
    }
    if (random.Chance(giftChance))
    {
        // The numbers that the server grants, but for the removal of ads, which would hide them from then on.
        constexpr int rewards[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
        network->Server().RunSubcommand({"gift", "--all", "--reward", fmt::format("{}:5", Pick(random, rewards)),
                                         "--reward", fmt::format("{}:1800", Pick(random, rewards))});
    }
    if (random.Chance(focusChance))
    {
        Note("lose the focus for a while");
        run->device.onFocusChanged.Raise(false);
        run->Pass(random.Range(0.0f, 20.0f));
        run->device.onFocusChanged.Raise(true);
    }
}

void Monkey::Note(std::string action)
{
    trail.push_back(std::move(action));
    if (trail.size() > trailLength)
        trail.pop_front();
}

/// Returns whether one is shown for the first time.
bool Monkey::NoteScreens()
{
    bool isAnyNew = false;
    for (const shell::Widget* screen : run->game.core.gameRoot.Children())
    {
        // The lookup adds a hidden screen as not seen, which is how Report can list it as missed.
        bool& wasSeen = screens[screen->Name()];
        if (!wasSeen && screen->IsVisible())
            isAnyNew = wasSeen = true;
    }
    return isAnyNew;
}

void Monkey::CheckWayOut(const std::vector<SeenItem>& seen)
{
    // Before the tutorial is completed, being able to walk is enough.
    const bool isInOpenPlay =
        CanTap(seen, "questsButton") || (CanTap(seen, "walkRight") && !run->game.core.stats.GetIsTutorialCompleted());
    // A long batch of rewards, such as hundreds of cave chests opened at once, is shown one per tap: while it
    // shrinks, the way out is only long.
    const app::GameScene* scene = run->game.Scene();
    const std::size_t rewardsWaiting = scene != nullptr ? scene->shell.rewardMessages.Waiting() : 0;
    const bool isDrainingRewards = rewardsWaiting < rewardsWaitingBefore;
    rewardsWaitingBefore = rewardsWaiting;
    // Only a shrinking queue resets the count. One that stays the same or grows does not, so a
    // reward message that cannot be dismissed still ends as a trap.
    actionsConfined = isInOpenPlay || isDrainingRewards ? 0 : actionsConfined + 1;
    if (actionsConfined > trapped)
        throw std::runtime_error("There is no way back to open play.");
}

void Monkey::CheckLogs()
{
    if (const std::string warning = TakeQtWarning(); !warning.empty())
        throw std::runtime_error("Qt warned: " + warning);
    // The lines are taken out as they are read, so the log does not grow and each line is checked
    // once.
    for (const engine::LogCapture::Line& line : std::exchange(log.lines, {}))
        if (line.message.starts_with("Unhandled error") || line.message.starts_with("The game could not be saved"))
            throw std::runtime_error(line.message);
}

std::string Monkey::Report() const
{
    const auto screensThat = [this](bool wereSeen)
    { return Listed(screens, [=](const std::string& name, bool seen) { return seen == wereSeen ? " " + name : ""; }); };
    // Choose adds a kind to uses as soon as it weighs it, with 0, so only entries above 0 were
    // really used.
    return fmt::format(
        "Seen:{}\nMissed:{}\nKinds of control used: {}\nReplies:{}\n", screensThat(true), screensThat(false),
        std::ranges::count_if(hands.uses, [](const auto& entry) { return entry.second > 0; }),
        Listed(faults, [](const std::string& name, int count) { return fmt::format(" {} {};", count, name); }));
}

bool Monkey::SaveScreenshot(const QString& file)
{
    if (!run)
        return false;
    // Painting is normally off, so the window must be drawn afresh before it is grabbed.
    run->Screen().SetPainting(true);
    run->Screen().Draw();
    return run->Screen().Window().grabWindow().save(file);
}
}

/*
 * Measures the game's speed, start-up, processor use and memory. Each measurement builds its own
 * game or starts a program, brings it into a defined state and returns a pair of numbers, in most
 * cases the game's value and one to hold it against. Small helpers read the clocks, the process
 * status and the median. The table at the end ties each name to its function, and Figures hands
 * that table to the caller.
 */
#include "bench/Measurements.h"

#include "app/GameScene.h"
#include "bench/BenchGame.h"
#include "headless/HeadlessGame.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <ctime>

namespace tools
{
namespace
{
constexpr double oneFrame = 1.0 / 60;
constexpr int hour = 3600;
constexpr int busyMap = 3;
constexpr int mapCount = 24;

double Milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Counts the time that this process spends on processors, over all its threads, so time spent
// asleep or waiting adds nothing.
double ProcessorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Takes a copy because it sorts. With an even count it picks the upper of the two middle values,
// index 300 of 600; an empty list makes at() throw.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// A line of a process's status, such as "VmRSS".
double Megabytes(qint64 process, const QByteArray& field)
{
    QFile status(QString("/proc/%1/status").arg(process));
    status.open(QIODevice::ReadOnly);
    // simplified() turns tabs and runs of blanks into single spaces, so the number is the word
    // after the name. The kernel gives kilobytes: "VmRSS: 204800 kB" becomes 200. A name that is
    // not found leads to word 0, which is no number and yields 0.
    const auto words = status.readAll().simplified().split(' ');
    return words.value(words.indexOf(field + ':') + 1).toDouble() / 1024;
}

struct Launch
{
    double milliseconds;
    double megabytes;
};

/// Starts a program of this build, and waits until Qt's render loop reports its first frame.
Launch FirstFrame(const QString& program)
{
    const QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    // An empty data folder of its own makes every launch a first one, and leaves the user's own
    // data alone.
    environment.insert("XDG_DATA_HOME", data.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    // Qt's log normally goes to the error channel, while the loop below reads only standard
    // output.
    process.setProcessChannelMode(QProcess::MergedChannels);

    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
    // The log is collected as a whole, because the awaited words may arrive split over two reads.
    // The wait fails when the program ends or stays silent for 30 seconds, Qt's default.
    for (QByteArray log; !log.contains("Frame rendered"); log += process.readAll())
        if (!process.waitForReadyRead())
            throw std::runtime_error(program.toStdString() + " drew no frame: " + log.toStdString());
    // Braces evaluate from left to right, so the time is taken before the status is read. The peak
    // memory must be read before the kill, as the status goes away with the process.
    const Launch launch{Milliseconds(timer), Megabytes(process.processId(), "VmHWM")};
    process.kill();
    process.waitForFinished();
    return launch;
}

/// The median time of a frame from the rules to the last pixel, over ten seconds of the game.
double MedianFrame(SteppedWindow& screen, const std::function<void()>& advance)
{
    std::vector<double> frames;
    QElapsedTimer timer;
    while (frames.size() < 600)
    {
        timer.start();
        advance();
        screen.Draw();
        frames.push_back(Milliseconds(timer));
    }
    return Median(frames);
}

double BusyFrame(BenchGame& game)
{
    const auto enter = [&game] { game.Scene().world.dungeons.EnterDungeon(2); };
    game.KeepFighting(enter);
    // Lets the fight get going before the first frame is timed.
    game.Run().Pass(3.5);
    return MedianFrame(game.Run().Screen(),
                       [&]
                       {
                           game.KeepFighting(enter);
                           game.Run().Pass(oneFrame);
                       });
}

Reading Rules()
{
    const QTemporaryDir data;
    platform::DiskFolder folder(data.path().toStdString());
    shell::SilentAudio audio;
    NoNetwork network;
    const HeadlessGame::Prepare strong = [](state::Stats& stats)
    {
        stats.level = 50;
        stats.characterTierLevel = 2;
        stats.passiveSkillsList.at(engine::Index(state::PassiveSkill::Health)).level = 10;
        for (state::Pet& pet : stats.petsList)
            pet.isPetOpen = true;
    };
    HeadlessGame game(folder, audio, network, strong, 1);
    world::World& world = game.Scene().world;

    QElapsedTimer timer;
    timer.start();
    for (int second = 0; second < hour; ++second)
    {
        if (!world.playerAutoFarm.GetisAutoFarmActive())
        {
            world.mapsUI.ChangeMap(1);
            world.playerAutoFarm.ActivateAutoFarm();
        }
        game.Run(1);
    }
    // A hero who stands still leaves little to compute and would make the rules look fast. An hour
    // must bring at least 360 kills to count.
    if (game.stats.GetTotalEnemiesSlayed() < hour / 10)
        throw std::runtime_error("The hero did not hunt.");
    return {hour, Milliseconds(timer) / 1000};
}

Reading Frame()
{
    BenchGame game;
    const double busy = BusyFrame(game);

    engine::Loop loop;
    engine::Stage stage(loop, game.Run().content);
    stage.SetBackdrop(game.Run().game.core.stage.GetBackdrop());
    // With both scenes hidden, the game's window holds the stage alone.
    shell::Widget root;
    const shell::Panel login(root, "loginScene", shell::Initially::Hidden);
    const shell::Panel scene(root, "gameScene", shell::Initially::Hidden);
    SteppedWindow backdrop(std::make_unique<ui::GameWindow>(stage, root, game.Run().settings.size), {});
    // The camera moves a little each time, so that the backdrop is not the same picture in every
    // frame.
    return {busy, MedianFrame(backdrop, [&stage] { stage.camera.position.x += 0.1f; })};
}

// Finds the slowest single frame while a script visits the screens. The hook after each frame
// draws it, stops the time, and starts it again for the next, so work done by the script between
// two frames counts towards the frame that follows.
Reading Hitch()
{
    BenchGame game;
    GameRun& run = game.Run();
    QElapsedTimer timer;
    // The driver has a frame wait until the server has answered, which the game never does.
    std::chrono::nanoseconds awaited{};
    const auto restart = [&]
    {
        timer.start();
        awaited = run.TimeAwaitingReplies();
    };
    double slowest = 0;
    run.Screen().Window().spreadsWork = true;
    run.Screen().onLooked.Subscribe(restart);
    // A frame is painted once, at its end: the window's own requests for a frame in between would paint it twice.
    run.Screen().SetPainting(false);
    run.afterFrame = [&]
    {
        QCoreApplication::sendPostedEvents();
        run.Screen().SetPainting(true);
        run.Screen().Draw();
        run.Screen().SetPainting(false);
        // Takes off only the waiting since the last restart. With 20 ms on the timer and 15 ms of
        // them spent on replies, the frame took 5 ms.
        const double frame = Milliseconds(timer) -
                             std::chrono::duration<double, std::milli>(run.TimeAwaitingReplies() - awaited).count();
        const auto isShown = [&run](const char* name) { return run.game.core.root.Find(name)->IsVisible(); };
        // Frames behind a loading cover are left out, since a pause there is not seen as a hitch.
        if (!isShown("loading") && !isShown("mapLoading"))
            slowest = std::max(slowest, frame);
        // The rest of a real frame, in which Qt's other threads get on with their work.
        QThread::usleep(static_cast<unsigned long>(std::max(oneFrame * 1000 - frame, 0.0) * 1000));
        // Waits for outstanding replies after the frame has been timed; the restart then leaves
        // out both this wait and the sleep above.
        run.http.WaitForReplies();
        restart();
    };
    restart();
    game.Execute("include steps/every-screen.drive");
    // Starts the time before the save, so that saving and the frame passed after it are measured
    // as one.
    restart();
    run.game.core.saveGame.SaveLocally();
    run.Pass(oneFrame);
    // The hook would otherwise draw and sleep inside the frames that BusyFrame times below.
    run.afterFrame = {};
    run.Screen().SetPainting(true);
    return {slowest, BusyFrame(game)};
}

/// Processor time for ten seconds of hunting in real time, drawn whenever the window asks for it.
double HuntInRealTime(BenchGame& game)
{
    GameRun& run = game.Run();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout(
        [&run]
        {
            run.Pass(1.0 / run.device.frameRate);
            Q_EMIT run.Screen().Window().advanced();
        });
    frames.start(1000 / run.device.frameRate);

    const double start = ProcessorSeconds();
    // A real event loop is needed here: the timers fire and the window draws only while it runs.
    QEventLoop events;
    QTimer::singleShot(10'000, Qt::PreciseTimer, &events, &QEventLoop::quit);
    events.exec();
    return ProcessorSeconds() - start;
}

Reading Saver()
{
    BenchGame game;
    game.KeepFighting([&game] { game.Scene().world.mapsUI.ChangeMap(busyMap); });
    game.Execute("wait 3.5");
    // Measured first, while the ordinary screen is still up; the saver is then opened over the
    // same hunt.
    const double open = HuntInRealTime(game);
    game.Execute("tap autoHuntButton");
    game.Execute("tap autoHuntBatterySaver");
    // Execute throws on an error answer, so the second measurement does not begin unless this step
    // succeeds.
    game.Execute("expect \"Slide to return\"");
    return {HuntInRealTime(game), open};
}

Reading Start()
{
    std::vector<double> game;
    std::vector<double> empty;
    // The two programs take turns, so that a change in the machine's load falls on both. The
    // median of nine ignores a few odd launches, such as a slow first one.
    for (int round = 0; round < 9; ++round)
    {
        game.push_back(FirstFrame("tomewalker").milliseconds);
        empty.push_back(FirstFrame("tomewalker-empty-window").milliseconds);
    }
    return {Median(game), Median(empty)};
}

Reading Memory()
{
    BenchGame game;
    game.Execute("include steps/every-screen.drive");
    for (int map = 1; map <= mapCount; ++map)
    {
        // KeepFighting goes through `enter` only when no hunt is on, so the hero leaves for the
        // town before each new map.
        game.Scene().world.mapsUI.ChangeMap(world::townMap);
        for (int second = 0; second < 8; ++second)
        {
            game.KeepFighting([&] { game.Scene().world.mapsUI.ChangeMap(map); });
            game.Run().Pass(1);
            game.Run().Screen().Draw();
        }
    }
    // The peak is kept by the system for the whole life of the process, so one reading at the end
    // covers the screens and all the maps.
    return {Megabytes(QCoreApplication::applicationPid(), "VmHWM"), FirstFrame("tomewalker-empty-window").megabytes};
}

/// Drawing all two million frames would take hours, so it draws one for each second of the game.
Reading Growth()
{
    BenchGame game;
    const auto hunt = [&game](int seconds)
    {
        for (; seconds > 0; --seconds)
        {
            game.KeepFighting([&game] { game.Scene().world.mapsUI.ChangeMap(busyMap); });
            game.Run().Pass(1);
            game.Run().Screen().Draw();
        }
        // Reads the memory held now and not the peak, which could never show that memory was given
        // back.
        return Megabytes(QCoreApplication::applicationPid(), "VmRSS");
    };
    // Needs its own line: inside the braces below, the nine hours would be evaluated first. Both
    // hunts use the same game, so the pair compares ten hours with one.
    const double afterOneHour = hunt(hour);
    return {hunt(9 * hour), afterOneHour};
}

constexpr Figure figures[] = {{"rules", "s", 2000, true, Rules},    {"frame", "ms", 2.5, false, Frame},
                              {"hitch", "ms", 6, false, Hitch},     {"saver", "s", 0.1, false, Saver},
                              {"start", "ms", 4, false, Start},     {"memory", "MB", 4, false, Memory},
                              {"growth", "MB", 1.05, false, Growth}};
}

std::span<const Figure> Figures()
{
    // The span points into a constant table that lives as long as the program, so callers may keep
    // it.
    return figures;
}
}

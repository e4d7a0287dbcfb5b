/*
 * Plays the early, middle and late game in turn with one monkey, then prints a summary, or the
 * latest actions and the fault if one was thrown. The exit code tells the two apart.
 */
#include "monkey/Monkey.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    // Both must be set before the application is made, as Qt chooses its platform when that is
    // constructed. They let the game run without a display or a graphics card.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);

    QCommandLineParser arguments;
    arguments.setApplicationDescription("Plays Tomewalker at random over a faulty network; see docs/testing.md.");
    arguments.addHelpOption();
    arguments.addOptions({{"seed", "The seed of all random draws.", "N", "1"},
                          {"actions", "Shared among the early, the middle and the late game.", "N", "6000"}});
    arguments.process(application);

    bool isNumber = false;
    const std::uint64_t seed = arguments.value("seed").toULongLong(&isNumber);
    // Whole division: 6000 gives 2000 each, 7000 gives 2333. Text that is no number becomes 0, so
    // it ends at the help below, as fewer than three actions do.
    const int actionsEach = arguments.value("actions").toInt() / static_cast<int>(std::size(tools::stagesOfTheGame));
    // showHelp ends the process, so nothing below runs with bad arguments.
    if (!isNumber || actionsEach <= 0)
        arguments.showHelp(EXIT_FAILURE);

    // Made before the monkey and so removed after it, once the game no longer uses the files. It
    // stands outside the try block because the handler needs both.
    QTemporaryDir folder;
    tools::Monkey monkey(seed);
    try
    {
        // Each stage has a subfolder of its own, named after it, so that it starts as a new
        // player.
        for (const tools::Progress& progress : tools::stagesOfTheGame)
            monkey.Play(progress, actionsEach, folder.filePath(progress.name).toStdString());
        fmt::print("Seed {}: no fault in {} actions.\n{}", seed, actionsEach * std::size(tools::stagesOfTheGame),
                   monkey.Report());
        return EXIT_SUCCESS;
    }
    catch (const std::exception& fault)
    {
        for (const std::string& action : monkey.Trail())
            fmt::print("{}\n", action);
        // The folder would otherwise be deleted on return, along with the saves and the picture
        // that show the fault.
        folder.setAutoRemove(false);
        const bool hasPicture = monkey.SaveScreenshot(folder.filePath("fault.png"));
        fmt::print("Seed {}: {}\nThe data folders {}are kept in {}\n", seed, fault.what(),
                   hasPicture ? "and fault.png " : "", folder.path().toStdString());
        return EXIT_FAILURE;
    }
}

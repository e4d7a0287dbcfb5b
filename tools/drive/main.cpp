/*
 * Plays one command per line, from a script or from standard input, through a single driver, and
 * prints each answer that is not null as one line of JSON on standard output. A command that
 * answers with an error ends a script with a failing exit code, while standard input carries on
 * with the next line. Exceptions from the settings or from play end in main, which prints them to
 * standard error and fails too.
 */
#include "drive/Driver.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <fstream>
#include <iostream>

namespace
{
tools::GameRun::Settings ReadSettings(const QCommandLineParser& arguments, const QString& defaultFolder)
{
    bool isNumber = false;
    const QStringList sides = arguments.value("size").split('x');
    tools::GameRun::Settings settings{
        .dataFolder = (arguments.isSet("data") ? arguments.value("data") : defaultFolder).toStdString(),
        .size = {sides.first().toInt(), sides.last().toInt()},
        .server = arguments.value("server").toStdString(),
        .options = {.seed = arguments.value("seed").toULongLong(&isNumber), .hasTestPanel = true}};
    // A lone "720" would be both first and last and pass as 720 by 720, so the parts are counted
    // as well. A part that is no number becomes 0, which makes the size empty.
    if (!isNumber || sides.size() != 2 || settings.size.isEmpty())
        throw std::invalid_argument("--seed takes a whole number and --size two, such as 1280x720.");
    return settings;
}

int Play(tools::Driver& driver, const QString& script)
{
    std::ifstream file(script.toStdString());
    if (!script.isEmpty() && !file)
        throw std::invalid_argument("Cannot read " + script.toStdString());
    std::istream& input = script.isEmpty() ? std::cin : file;
    const std::string folder = QFileInfo(script).path().toStdString();

    int number = 1;
    for (std::string line; std::getline(input, line); ++number)
    {
        const auto answer = driver.Execute(line, folder);
        if (answer.is_null())
            continue;
        // Bytes that are not UTF-8 are replaced, where dump would otherwise throw, and endl
        // flushes so that a program reading through a pipe gets each answer at once.
        std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        if (answer.contains("error") && !script.isEmpty())
        {
            fmt::print(stderr, "{}:{}: line {} failed: {}\n", script.toStdString(), number, number, line);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
}

int main(int argc, char** argv)
{
    // Qt reads this when the application object is built, so it must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);

    QCommandLineParser arguments;
    arguments.setApplicationDescription("Plays Tomewalker off screen by the commands of docs/testing.md.");
    arguments.addHelpOption();
    arguments.addOptions({{"data", "The data folder (default: a temporary one).", "DIR"},
                          {"seed", "The seed of the game's random draws.", "N", "1"},
                          {"size", "The window's size.", "WxH", "1280x720"},
                          {"server", "The game server (default: one that the driver runs itself).", "URL"}});
    arguments.addPositionalArgument("SCRIPT", "The commands (default: standard input).", "[SCRIPT]");
    arguments.process(application);

    try
    {
        // Declared before the driver, so it is removed only after the driver is gone.
        const QTemporaryDir temporaryFolder;
        tools::Driver driver(ReadSettings(arguments, temporaryFolder.path()));
        return Play(driver, arguments.positionalArguments().value(0));
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

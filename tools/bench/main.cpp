// Measures each figure of docs/performance.md in a process of its own, so that none inherits another's caches or
// memory.

#include "bench/Measurements.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcess>

#include <fstream>

namespace
{
// Starts this same program again with `--measure`, and waits for it without a time limit. Success
// is judged by the output alone: anything but two words counts as a failure, and the exception
// then quotes the last 1000 bytes that the child wrote to stderr.
tools::Reading MeasureApart(const tools::Figure& figure)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {"--measure", figure.name});
    process.waitForFinished(-1);
    // `simplified` drops the line feed at the end, so "12.5 4\n" gives two parts, while a child
    // that printed nothing gives one empty part and is caught below.
    const auto numbers = process.readAllStandardOutput().simplified().split(' ');
    if (numbers.size() != 2)
        throw std::runtime_error(
            fmt::format("{} failed: {}", figure.name, process.readAllStandardError().right(1000).toStdString()));
    return {numbers[0].toDouble(), numbers[1].toDouble()};
}

int Report(const QStringList& names, const QString& output)
{
    nlohmann::ordered_json results;
    bool areAllMet = true;
    fmt::print("{:<8}{:>14}{:>14}{:>11}{:>12}\n", "name", "measured", "yardstick", "figure", "target");
    for (const tools::Figure& figure : tools::Figures())
    {
        if (!names.isEmpty() && !names.contains(figure.name))
            continue;
        const auto [measured, yardstick] = MeasureApart(figure);
        const double value = measured / yardstick;
        // With 30 measured against a yardstick of 20 the value is 1.5: a target of 2 is met as a
        // maximum and missed as a minimum. A value equal to the target is met either way.
        const bool isMet = figure.isMinimum ? value >= figure.target : value <= figure.target;
        fmt::print("{:<8}{:>11.2f} {:<2}{:>11.2f} {:<2}{:>10.2f}x{:>5} {:>5}x  {}\n", figure.name, measured,
                   figure.unit, yardstick, figure.unit, value, figure.isMinimum ? ">=" : "<=", figure.target,
                   isMet ? "met" : "MISSED");
        // Each row is to show before the next, possibly long measurement begins, even where stdout
        // is a pipe and buffered.
        std::fflush(stdout);
        results[figure.name] = {{"value", value}, {"target", figure.target}, {"met", isMet}};
        areAllMet = areAllMet && isMet;
    }
    if (results.empty())
        throw std::invalid_argument("There is no such figure.");
    if (!output.isEmpty() && !(std::ofstream(output.toStdString()) << results.dump(2) << '\n'))
        throw std::runtime_error("Cannot write " + output.toStdString());
    return areAllMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
}

int main(int argc, char** argv)
{
    // The platform is chosen while the QGuiApplication is built, so this has to come first. The
    // child processes inherit both variables.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);

    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOptions({{"output", "Where to write the figures as JSON.", "FILE"},
                          {"measure", "Measures one figure here and prints its two numbers.", "NAME"}});
    arguments.addPositionalArgument("NAME", "The figures to measure (default: all).", "[NAME...]");
    arguments.process(application);

    try
    {
        for (const tools::Figure& figure : tools::Figures())
            if (arguments.value("measure") == figure.name)
            {
                // In the child, stdout belongs to these two numbers; one more word there would
                // make the parent report a failure.
                const auto [measured, yardstick] = figure.measure();
                fmt::print("{} {}\n", measured, yardstick);
                return EXIT_SUCCESS;
            }
        return Report(arguments.positionalArguments(), arguments.value("output"));
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

/*
 * Plays one game per seed, prints its tables and reports the missed targets through the output and
 * the exit code. Options reads the arguments first and loads the enemies' numbers into the
 * content. MeetsTargets then checks the catalogue, starts the runs in parallel and collects their
 * journals in the order of the seeds. The runs share the content, which they see as const, while
 * each Playthrough has its own game.
 */
#include "pacing/Playthrough.h"
#include "pacing/Report.h"
#include "pacing/Targets.h"
#include "world/enemies/EnemyCatalogue.h"

#include <fmt/core.h>

#include <fstream>
#include <future>
#include <sstream>

namespace
{
constexpr const char* usage = "usage: tomewalker-pacing [--hours N] [--seed N]... [--numbers FILE] [--plot FILE]";

/// The game's content, with the enemies' numbers from a file if one is named.
class TrialContent : public platform::ResourceContent
{
public:
    void ReadNumbers(const std::string& path)
    {
        std::ostringstream text;
        // Inserting a stream buffer fails if it yields no characters, so an empty file is refused
        // like one that cannot be opened.
        if (!(text << std::ifstream(path).rdbuf()))
            throw std::runtime_error("Cannot read " + path);
        numbers = text.str();
    }

    std::optional<std::string_view> Find(std::string_view path) const override
    {
        // The view points into the member, so ReadNumbers must not be called once someone holds
        // it.
        return numbers && path == "enemies/numbers.json" ? *numbers : ResourceContent::Find(path);
    }

private:
    std::optional<std::string> numbers;
};

struct Options
{
    explicit Options(std::span<char*> arguments)
    {
        // Each option takes one value, so an odd count means that one is lacking.
        if (arguments.size() % 2 != 0)
            throw std::invalid_argument(usage);
        for (std::size_t i = 0; i < arguments.size(); i += 2)
        {
            const std::string_view name = arguments[i];
            const std::string value = arguments[i + 1];
            if (name == "--hours")
                seconds = std::stod(value) * pacing::hour;
            else if (name == "--seed")
                seeds.push_back(std::stoull(value));
            else if (name == "--numbers")
                content.ReadNumbers(value);
            else if (name == "--plot")
                plotFile = value;
            else
                throw std::invalid_argument(usage);
        }
        if (seeds.empty())
            seeds = {1, 2, 3};
    }

    // By default a run lasts until the last milestone is due, so that all of them can be judged.
    double seconds = pacing::milestones.back().latest;
    std::vector<std::uint64_t> seeds;
    TrialContent content;
    std::string plotFile;
};

bool MeetsTargets(const Options& options)
{
    std::vector<std::string> misses = pacing::CheckCatalogue(world::EnemyCatalogue::Load(options.content));

    const auto play = [&options](std::uint64_t seed)
    { return pacing::Playthrough(options.content, seed).Play(options.seconds); };
    std::vector<std::future<pacing::Journal>> runs;
    runs.reserve(options.seeds.size());
    // The async policy starts the runs at once; without it they could be put off until get() is
    // called.
    for (const std::uint64_t seed : options.seeds)
        runs.push_back(std::async(std::launch::async, play, seed));

    std::vector<pacing::Journal> journals;
    for (auto& run : runs)
    {
        // get() waits for the run and rethrows its exception, which ends the program through
        // main's handler. The reference holds only until the next emplace_back.
        const pacing::Journal& journal = journals.emplace_back(run.get());
        fmt::print("{}\n", pacing::Tabulate(journal));
        for (const std::string& miss : pacing::CheckJournal(journal))
            misses.push_back(fmt::format("seed {}: {}", journal.seed, miss));
    }
    // The flush brings out write errors while the stream can still be tested.
    if (!options.plotFile.empty() && !(std::ofstream(options.plotFile) << pacing::Plot(journals) << std::flush))
        throw std::runtime_error("Cannot write " + options.plotFile);

    for (const std::string& miss : misses)
        fmt::print("MISSED {}\n", miss);
    if (misses.empty())
        fmt::print("No target is missed.\n");
    return misses.empty();
}
}

// Returns 0 if no target is missed, 1 if one is, and 2 for bad arguments or another error.
int main(int argc, char** argv)
{
    try
    {
        return MeetsTargets(Options({argv + 1, argv + argc})) ? 0 : 1;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}

/*
 * Reads the command line and either serves the game or does one admin job on the database file.
 * CLI11 fills a single Options struct, which Serve and the subcommand callbacks then read. Those
 * callbacks run during parsing, so main only has to check afterwards whether a subcommand was
 * named, and serves if none was. Errors thrown on either way end in main's handler, which prints
 * them and returns 1.
 */
#include "server/Admin.h"
#include "server/Listener.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sys/stat.h>

namespace
{

using namespace server;

struct Options
{
    // The database file and the serving settings. The subcommands use only the file from this
    // group.
    std::string database;
    Address address;
    Settings settings;
    std::string now;
    std::string clockFile;

    // Shared by gift and ban. It stays unset when a gift goes to everyone, and that is how
    // admin::Gift is told so.
    std::optional<std::string> player;
    std::vector<std::string> rewards;
    std::string title = "A gift";
    std::string description = "With our compliments.";
    std::string code;
    // Stays unset with --lift, so admin::Ban sees a missing reason instead of a ban text.
    std::optional<std::string> reason;
};

void Serve(Options& options)
{
    // An unset or empty variable leaves the development key in place, which the next check accepts
    // on loopback only.
    if (const char* key = std::getenv("TOMEWALKER_API_KEY"); key && *key != '\0')
        options.settings.apiKey = key;
    if (options.settings.apiKey == developmentApiKey && !options.address.IsLoopback())
        throw std::runtime_error("The development key is for loopback only: set TOMEWALKER_API_KEY");

    // The parser lets --clock-file and --now exclude each other, so at most one of these two
    // branches replaces the system clock.
    if (!options.clockFile.empty())
        options.settings.clock = ClockFromFile(options.clockFile);
    if (!options.now.empty())
    {
        const auto start = ParseTime(options.now);
        if (!start)
            throw std::runtime_error("--now takes a time such as 2030-01-31T23:59:00Z");
        options.settings.clock = ClockStartingAt(*start);
    }

    // The service keeps a reference to the database, so the database is declared first and
    // destroyed last.
    Database db(options.database);
    Service service(db, options.settings);
    Listen(options.address, service);
}

void AddServingOptions(CLI::App& app, Options& options)
{
    app.add_option("--db", options.database, "The database file; made when missing")->required();
    app.add_option("--port", options.address.port, "0 takes any free port")->check(CLI::Range(0, 65535));
    app.add_option("--bind", options.address.host, "The address to listen on");
    auto* certificate = app.add_option("--cert", options.address.certificate, "A PEM certificate, for HTTPS");
    app.add_option("--key", options.address.key, "Its private key")->needs(certificate);
    // Together with the line above, this makes each of the two options demand the other. It looks
    // --key up by name, so that option must already exist.
    certificate->needs("--key");
    app.add_option("--game-version", options.settings.gameVersion, "Older games are asked to update");
    auto* now = app.add_option("--now", options.now, "For tests: start the clock at this UTC time");
    app.add_option("--clock-file", options.clockFile, "For tests: the time is whatever this file says")->excludes(now);
}

void AddSubcommands(CLI::App& app, Options& options)
{
    constexpr const char* playerHelp = "A username, uid or player id";
    constexpr const char* rewardHelp = "NUMBER:AMOUNT; may be repeated";

    auto* gift = app.add_subcommand("gift", "Put gifts into an inbox");
    // Exactly one of the two must be given: neither or both is a parse error. The flag is stored
    // nowhere, because an unset player already means everyone.
    auto* receiver = gift->add_option_group("receiver")->require_option(1);
    receiver->add_option("--player", options.player, playerHelp);
    receiver->add_flag("--all")->description("Everyone who is registered");
    gift->add_option("--reward", options.rewards, rewardHelp)->required();
    gift->add_option("--title", options.title);
    gift->add_option("--description", options.description);
    gift->callback(
        [&options]
        {
            Database db(options.database);
            const int count = admin::Gift(db, options.player, options.title, options.description, options.rewards);
            fmt::print("Sent to {} player(s)\n", count);
        });

    auto* coupon = app.add_subcommand("coupon", "Make a code that each player can redeem once");
    coupon->add_option("--code", options.code)->required();
    coupon->add_option("--reward", options.rewards, rewardHelp)->required();
    coupon->callback(
        [&options]
        {
            Database db(options.database);
            admin::Coupon(db, options.code, options.rewards);
        });

    auto* ban = app.add_subcommand("ban", "Ban a player, or lift his ban");
    ban->add_option("--player", options.player, playerHelp)->required();
    auto* verdict = ban->add_option_group("verdict")->require_option(1);
    verdict->add_option("--reason", options.reason, "Completes \"Your account has been banned due to\"");
    verdict->add_flag("--lift");
    ban->callback(
        [&options]
        {
            Database db(options.database);
            admin::Ban(db, options.player.value_or(""), options.reason);
        });
}

} // namespace

int main(int argc, char** argv)
try
{
    // The database holds every uid, and a uid is all that guards a save.
    umask(S_IRWXG | S_IRWXO);

    // Declared before the app, whose options and callbacks hold references into it.
    Options options;
    CLI::App app("The Tomewalker game server. Its API key comes from TOMEWALKER_API_KEY.");
    // These defaults and the fallthrough pass to options and subcommands made later, so they are
    // set before the two Add calls. Fallthrough lets --db stand after a subcommand's name as well
    // as before it.
    app.option_defaults()->always_capture_default();
    app.fallthrough()->require_subcommand(0, 1);
    AddServingOptions(app, options);
    AddSubcommands(app, options);
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty())
        Serve(options);
    return 0;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "tomewalker-server: %s\n", error.what());
    return 1;
}

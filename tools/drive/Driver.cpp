/*
 * Carries out script lines such as "tap X" on a running game and answers each with JSON. The
 * constructor fills a table of commands and starts the first run; `Execute` splits a line, finds
 * its command by the first word, checks the number of words against the usage text and calls the
 * handler. Handlers report failure by throwing, which `Execute` turns into an error answer. A
 * restart replaces `run`, while the settings, the network and the staged changes stay with the
 * driver, so handlers must fetch the run anew through `this`.
 */
#include "drive/Driver.h"

#include "app/GameScene.h"
#include "drive/Audit.h"
#include "drive/QtWarnings.h"
#include "state/record/Document.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <QDir>

#include <charconv>
#include <fstream>

namespace tools
{
namespace
{
using Json = Driver::Json;

// Bounds every number of a script, not only the times to wait.
constexpr double longestWait = 1e6;

// The exception's text ends up as the "error" of the answer. The arguments are evaluated even when
// the condition holds, so they must be valid in both cases.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> format, Args&&... args)
{
    if (!condition)
        throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

double Number(const std::string& word, double lowest = 0)
{
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up: "5s" fails because `end` then points at the "s". At the end
    // of the word it points at the null that closes a std::string. The range check also turns away
    // "nan" and "inf".
    Require(error == std::errc() && *end == '\0' && number >= lowest && number <= longestWait,
            "\"{}\" is not a usable number", word);
    return number;
}

/// A word that is not JSON is a text.
Json ValueOf(const std::string& word)
{
    // Parses without exceptions: 12 becomes a number, true a boolean and abc a text. `SplitWords`
    // has already removed plain quotes, so a text made of digits needs escaped ones: "\"12\"".
    Json value = Json::parse(word, nullptr, false);
    return value.is_discarded() ? Json(word) : value;
}

Json::json_pointer PointerTo(const std::string& path)
{
    // Turns "a/0/b" into "/a/0/b", where 0 may be an index into an array. The path in a script is
    // written without a leading slash.
    return Json::json_pointer("/" + path);
}

bool Compare(const Json& actual, const std::string& comparison, const Json& wanted)
{
    // Numbers compare by value, so 3 equals 3.0. All six results are worked out first, and the
    // word then picks one.
    const std::map<std::string, bool> results{{"==", actual == wanted}, {"!=", actual != wanted},
                                              {"<", actual < wanted},   {"<=", actual <= wanted},
                                              {">", actual > wanted},   {">=", actual >= wanted}};
    Require(results.contains(comparison), "\"{}\" is not a comparison", comparison);
    return results.at(comparison);
}

/// The entry that a word of the command chooses.
template <class Value>
Value Choose(const std::string& word, const std::map<std::string, Value>& choices)
{
    Require(choices.contains(word), "\"{}\" is not one of the choices", word);
    return choices.at(word);
}

/// Fills the inventories, each but for one slot, with all that the market knows, and puts on the best of each kind.
void Outfit(state::StatsManager& stats, app::EconomyFeatures& economy)
{
    for (const state::ItemType type : state::allItemTypes)
    {
        const auto& wares = economy.itemDatabase.GetItems(type);
        for (std::size_t i = 0; economy.playerInventory.CountEmptySlots(type) > 0; ++i)
        {
            // Takes the wares from the last to the first and starts over when they run out: with
            // three wares the indices are 2, 1, 0, 2 and so on. There must be at least one ware of
            // each type, and each added item must fill a slot, or the loop would not end.
            state::Item item = wares[wares.size() - 1 - i % wares.size()];
            // Apart from skins, the levels fall by one with every second item: 12, 12, 11, 11, 10.
            item.itemLevel = type == state::ItemType::Skin ? 3 : 12 - static_cast<int>(i / 2);
            economy.playerInventory.AddNewItem(item);
        }
        stats.EquipItem(stats.GetInventoryItemList(type).front().item.value(), 0, stats.GetEquippedItem(type));
    }
}

QString Text(const std::string& word)
{
    return QString::fromStdString(word);
}
}

// Splits at blanks, except within quotes, and stops at a "#" that begins a word; in "a#b" it is an
// ordinary character. The line `type X "a \"b\"" # note` gives three words: type, X and a "b". A
// pair of quotes with nothing between them gives an empty word.
std::vector<std::string> SplitWords(std::string_view line)
{
    constexpr std::string_view blanks = " \t\r";
    std::vector<std::string> words;
    // When only blanks are left the search yields `npos`, which is larger than any size and ends
    // the loop. An unquoted word at the end of the line leads here too, as its `end` is `npos`.
    for (std::size_t at = 0; (at = line.find_first_not_of(blanks, at)) < line.size() && line[at] != '#';)
    {
        if (line[at] != '"')
        {
            const std::size_t end = line.find_first_of(blanks, at);
            words.emplace_back(line.substr(at, end - at));
            at = end;
            continue;
        }
        std::string& word = words.emplace_back();
        // A backslash makes the next character an ordinary one, so a quote can stand within
        // quotes.
        for (++at; at < line.size() && line[at] != '"'; ++at)
            word += line[at] == '\\' && at + 1 < line.size() ? line[++at] : line[at];
        // Also steps past the closing quote, so the increment has to stay even if the check is
        // changed.
        Require(at++ < line.size(), "a quote is not closed");
    }
    return words;
}

Driver::Driver(GameRun::Settings runSettings) : settings(std::move(runSettings))
{
    WatchQtWarnings();
    AddTouchCommands();
    AddCheckCommands();
    AddRunCommands();
    AddNetworkCommands();
    Start();
}

Driver::~Driver() = default;

// A blank line or a mere comment gives null, success gives "ok": true with whatever the handler
// added, and a standard exception gives "ok": false with its text.
Json Driver::Execute(std::string_view line, const std::string& folder)
{
    try
    {
        const Words words = SplitWords(line);
        if (words.empty())
            return nullptr;
        const auto command = commands.find(words[0]);
        Require(command != commands.end(), "there is no command \"{}\"", words[0]);
        const std::string_view usage = command->second.usage;
        // Counts the words of the usage text by its blanks: "hold X SECONDS" wants exactly three,
        // "server WORD..." at least two. Usage texts therefore need single blanks between their
        // words.
        const auto wanted = std::ranges::count(usage, ' ') + 1;
        Require(usage.ends_with("...") ? std::ssize(words) >= wanted : std::ssize(words) == wanted, "usage: {}", usage);

        Json answer{{"ok", true}};
        // Set for each command anew, because the lines of an included script replace it with their
        // own folder.
        scriptFolder = folder;
        // While every tap is audited, the stage is drawn only for a shot. This has to be settled
        // before the handler runs, as the handler may draw.
        run->Screen().drawsStage = !auditsEveryTap || words[0] == "shot";
        command->second.run(words, answer);
        if (auditsEveryTap && (words[0] == "tap" || words[0] == "scroll" || words[0] == "walk"))
            RequireNoFlaws();
        // Asked last, so that a warning from the audit's drawing also fails the command that
        // caused it.
        const std::string warning = TakeQtWarning();
        Require(warning.empty(), "Qt warned: {}", warning);
        return answer;
    }
    catch (const std::exception& error)
    {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Add(std::string_view usage, std::function<void(const Words&, Json&)> runCommand)
{
    // The first word of the usage is the key, and the whole of it is kept for the word count in
    // `Execute`.
    commands.emplace(usage.substr(0, usage.find(' ')), Command{usage, std::move(runCommand)});
}

void Driver::AddTouchCommands()
{
    // Asks for the screen at each call, since a restart replaces the run. The handlers hold copies
    // of this function, as they outlive the method.
    const auto reach = [this](const std::string& word) { return run->Screen().Reach(Text(word)); };

    Add("tap X", [=, this](const Words& words, Json&) { run->Screen().Hold(reach(words[1]), 0); });
    Add("dismiss X",
        [=, this](const Words& words, Json&)
        {
            // Unlike "tap", does nothing when the item is not there, for things that appear only
            // sometimes.
            const auto items = run->Screen().Look();
            if (std::ranges::find(items, Text(words[1]), &SeenItem::name) != items.end())
                run->Screen().Hold(reach(words[1]), 0);
        });
    Add("hold X SECONDS",
        [=, this](const Words& words, Json&) { run->Screen().Hold(reach(words[1]), Number(words[2])); });
    Add("walk NAME",
        [=, this](const Words& words, Json&)
        {
            // The goal has to exist in the widget tree, but need not be visible yet: walking goes
            // on until it is.
            const shell::Widget* const goal = run->game.core.root.Find(words[1]);
            Require(goal != nullptr, "nothing is named \"{}\"", words[1]);
            run->Screen().HoldUntil(reach("walkRight"), [goal] { return goal->IsVisible(); });
        });
    Add("chord X SECONDS Y", [=, this](const Words& words, Json&)
        { run->Screen().HoldAndTap(reach(words[1]), Number(words[2]), reach(words[3])); });
    Add("type X TEXT", [=, this](const Words& words, Json&) { run->Screen().Type(reach(words[1]), Text(words[2])); });
    Add("drag X Y", [=, this](const Words& words, Json&)
        { run->Screen().Drag(reach(words[1]), run->Screen().Find(Text(words[2])).box.center().toPoint()); });
    Add("swipe X Y", [=, this](const Words& words, Json&)
        { run->Screen().Swipe(reach(words[1]), run->Screen().Find(Text(words[2])).box.center().toPoint()); });
    Add("slide X FROM TO",
        [=, this](const Words& words, Json&)
        {
            reach(words[1]);
            // One pixel less at either side keeps the shares 0 and 1 within the item. For a box at
            // 100 with a width of 202, they land at 101 and 301, and 0.5 at 201.
            const QRectF box = run->Screen().Find(Text(words[1])).box.adjusted(1, 0, -1, 0);
            const auto along = [&box](const std::string& share)
            { return QPointF(box.left() + box.width() * Number(share), box.center().y()).toPoint(); };
            run->Screen().Drag(along(words[2]), along(words[3]));
        });
    // Scrolling goes both ways, so this is the one number that may be negative.
    Add("scroll LIST PIXELS",
        [this](const Words& words, Json&) { run->Screen().Scroll(Text(words[1]), Number(words[2], -longestWait)); });
}

void Driver::AddCheckCommands()
{
    Add("look",
        [this](const Words&, Json& answer)
        {
            // Set to an array at once, so that an empty screen gives an empty list and not null.
            Json& items = answer["items"] = Json::array();
            for (const SeenItem& seen : run->Screen().Look())
            {
                const QRect box = seen.box.toRect();
                items.push_back({{"name", seen.name.toStdString()},
                                 {"text", seen.text.toStdString()},
                                 {"x", box.x()},
                                 {"y", box.y()},
                                 {"w", box.width()},
                                 {"h", box.height()},
                                 {"tappable", seen.touchPoint.has_value()}});
            }
        });
    Add("expect TEXT",
        [this](const Words& words, Json&) { Require(IsShown(words[1]), "no text contains \"{}\"", words[1]); });
    // A name has to match in full, while a part of a text is enough. "expect" looks at texts
    // alone.
    const auto isPresent = [this](const std::string& word)
    {
        return std::ranges::any_of(run->Screen().Look(), [text = Text(word)](const SeenItem& seen)
                                   { return seen.name == text || seen.text.contains(text); });
    };
    Add("absent X",
        [=](const Words& words, Json&) { Require(!isPresent(words[1]), "\"{}\" is on the screen", words[1]); });
    Add("until X SECONDS",
        [=, this](const Words& words, Json&)
        {
            constexpr double glance = 0.5;
            // Looks before it waits, so something already present costs no time. With 1 second it
            // looks at 0, 0.5 and 1 and then fails; 0.7 seconds are rounded up to two glances.
            for (double left = Number(words[2]); !isPresent(words[1]); left -= glance)
            {
                Require(left > 0, "\"{}\" did not appear", words[1]);
                run->Pass(glance);
            }
        });
    Add("state", [this](const Words&, Json& answer) { answer["state"] = Record(); });
    Add("assert PATH COMPARISON VALUE",
        [this](const Words& words, Json&)
        {
            // A path that is not in the record makes `at` throw, so the command fails instead of
            // comparing with null.
            const Json actual = Record().at(PointerTo(words[1]));
            Require(Compare(actual, words[2], ValueOf(words[3])), "{} is {}", words[1], actual.dump());
        });
    Add("audit", [this](const Words&, Json&) { RequireNoFlaws(); });
    Add("audits ON|OFF",
        [this](const Words& words, Json&) {
            auditsEveryTap = Choose<bool>(words[1], {{"on", true}, {"off", false}});
        });
    Add("shot FILE",
        [this](const Words& words, Json&)
        {
            // Drawn anew before the window is grabbed. A relative file name counts from the
            // working directory, not from the script's folder as with "include".
            run->Screen().Draw();
            Require(run->Screen().Window().grabWindow().save(Text(words[1]), "PNG"), "cannot write {}", words[1]);
        });
}

void Driver::AddRunCommands()
{
    Add("wait SECONDS", [this](const Words& words, Json&) { run->Pass(Number(words[1])); });
    Add("focus ON|OFF", [this](const Words& words, Json&) { run->device.onFocusChanged.Raise(words[1] == "on"); });
    // Only noted here; `Restart` writes it into the saved record, so "assert" cannot see it before
    // then.
    Add("set PATH VALUE", [this](const Words& words, Json&) { recordChanges.emplace_back(words[1], words[2]); });
    Add("save REMOVE|DAMAGE|KEEP|RESTORE",
        [this](const Words& words, Json&)
        {
            namespace fs = std::filesystem;
            // Only chosen here and carried out by `Restart`, between two runs. "keep" fails if a
            // kept copy already exists, and "restore" moves the copy back, so each copy serves
            // once.
            saveFileChange = Choose<void (*)(const fs::path&)>(
                words[1], {{"remove", [](const fs::path& file) { fs::remove(file); }},
                           {"damage", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
                           {"keep", [](const fs::path& file) { fs::copy(file, file.string() + ".kept"); }},
                           {"restore", [](const fs::path& file) { fs::rename(file.string() + ".kept", file); }}});
        });
    Add("restart", [this](const Words&, Json&) { Restart(); });
    // A relative path counts from the folder of the script that contains the line; an absolute one
    // is used as it is.
    Add("include FILE", [this](const Words& words, Json&)
        { Include(QDir(Text(scriptFolder)).filePath(Text(words[1])).toStdString()); });
    Add("outfit",
        [this](const Words&, Json&)
        {
            Require(run->game.Scene() != nullptr, "there is no hero before the login");
            Outfit(run->game.core.stats, run->game.Scene()->economy);
        });
    Add("kit", [this](const Words&, Json&) { run->ShowKitSheet(); });
}

void Driver::AddNetworkCommands()
{
    Add("server WORD...",
        [this](const Words& words, Json&)
        {
            // These three words are handled here; anything else goes to the server program as a
            // subcommand with all its words. "start" passes on only what follows it.
            if (words[1] == "stop")
                network.Server().Kill();
            else if (words[1] == "start")
                network.StartServer({words.begin() + 2, words.end()});
            else if (words[1] == "secure")
                network.SecureServer();
            else
            {
                Require(!words[1].starts_with('-'), "options follow \"server start\"");
                network.Server().RunSubcommand({words.begin() + 1, words.end()});
            }
        });
    Add("clock TIME|+SECONDS",
        [this](const Words& words, Json&)
        {
            network.Server();
            // The plus is cut off because `Number` does not accept one. Relative steps add up, and
            // as `Number` refuses negative values here, only a full time can set the clock back.
            const auto time = words[1].starts_with('+')
                                  ? network.now + engine::TimeSpan::FromSeconds(Number(words[1].substr(1)))
                                  : engine::DateTime::Parse(words[1]);
            Require(time.has_value(), "\"{}\" is not a time", words[1]);
            network.now = *time;
        });
    Add("replies HOLD|RELEASE",
        [this](const Words& words, Json&) {
            network.HoldReplies(Choose<bool>(words[1], {{"hold", true}, {"release", false}}));
        });
    Add("reply PATH STATUS TEXT",
        [this](const Words& words, Json&) {
            network.Stage(words[1], {static_cast<int>(Number(words[2])), words[3]});
        });
    Add("build SETTING VALUE",
        [this](const Words& words, Json&)
        {
            // Overwrites the driver's own settings, which `Start` hands to each new run.
            online::LoginSettings& login = settings.options.login;
            *Choose<std::string*>(words[1], {{"environment", &login.environment},
                                             {"player", &login.testPlayerId},
                                             {"storeLink", &login.storeLink},
                                             {"chatLink", &login.chatLink}}) = words[2];
        });
}

bool Driver::IsShown(const std::string& text)
{
    return std::ranges::any_of(run->Screen().Look(),
                               [&](const SeenItem& seen) { return seen.text.contains(Text(text)); });
}

void Driver::RequireNoFlaws()
{
    // Draws first, because the audit judges colours by what was last drawn.
    const auto audit = [this]
    {
        run->Screen().Draw();
        return Audit(run->Screen().Window());
    };
    if (audit().empty())
        return;
    // What is still springing into its place gets a moment to arrive there.
    animations.Advance(0.8);
    // Only this second audit counts: a flaw that has gone after the 0.8 seconds is not reported.
    const QStringList flaws = audit();
    Require(flaws.empty(), "{}", flaws.join("; ").toStdString());
}

Json Driver::Record() const
{
    Require(run->game.Scene() != nullptr, "there is no record before the login");
    // Made afresh from the game's state at each call, so changing the result does not change the
    // game.
    return Json::parse(state::ToDocument(run->game.core.stats.GetStats()));
}

void Driver::Start()
{
    network.Prepare(settings.options);
    run = std::make_unique<GameRun>(settings, animations, network);
}

// Ends the run, alters its save file as "save" and "set" have asked, and starts a new run on it.
// The staged changes are taken out at once, so they serve for one restart, even one that fails.
void Driver::Restart()
{
    const auto changes = std::exchange(recordChanges, {});
    Require(changes.empty() || run->game.Scene() != nullptr, "there is no record to set before the login");
    // The name and the cipher belong to the old run, so both are copied before it is destroyed.
    // Whatever its end may still write then comes before the changes to the file.
    const std::string file = run->game.core.saveGame.GetSavePath();
    const state::AESManager cipher = run->game.core.cipher;
    run.reset();

    // A failure is held back until the new run exists, because the other commands use `run`
    // without checking it.
    std::string failure;
    try
    {
        // Comes before the single values, so a "set" together with "restore" edits the restored
        // file.
        if (const auto change = std::exchange(saveFileChange, {}))
            change(std::filesystem::path(settings.dataFolder) / file);
        if (!changes.empty())
        {
            platform::DiskFolder folder(settings.dataFolder);
            Json record = Json::parse(cipher.DecryptStringFromBytes_Aes(folder.Read(file).value()));
            // `at` throws for a key that does not exist, so "set" can change an entry but not add
            // one. The file is replaced only after all changes have succeeded, so a wrong path
            // leaves the record unwritten.
            for (const auto& [path, value] : changes)
                record.at(PointerTo(path)) = ValueOf(value);
            state::ReplaceFile(folder, file, cipher.EncryptStringToBytes_Aes(record.dump()));
        }
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    Start();
    Require(failure.empty(), "the record was not changed: {}", failure);
}

// Runs a script line by line and stops at the first that fails. The error names file and line, and
// nested scripts put theirs one after the other, as in "a:3: b:7: ...". The answers of lines that
// succeed are dropped.
void Driver::Include(const std::string& path)
{
    std::ifstream file(path);
    Require(file.good(), "cannot read {}", path);
    const std::string folder = QFileInfo(Text(path)).path().toStdString();
    int number = 1;
    // A blank line is answered with null, which contains no "error", but it still counts towards
    // the line number.
    for (std::string line; std::getline(file, line); ++number)
        if (const Json answer = Execute(line, folder); answer.contains("error"))
            Require(false, "{}:{}: {}", path, number, answer["error"].get<std::string>());
}
}

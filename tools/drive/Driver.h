#pragma once

#include "drive/GameRun.h"

#include <nlohmann/json_fwd.hpp>

#include <map>

namespace tools
{
/// Splits a command into words. Double quotes hold blanks together, a backslash in them takes the next character as it
/// is, and a `#` that begins a word begins a comment.
std::vector<std::string> SplitWords(std::string_view line);

/// Plays the game by the commands of docs/testing.md.
class Driver
{
public:
    using Json = nlohmann::ordered_json;

    explicit Driver(GameRun::Settings settings);
    ~Driver();

    /// Runs one line and returns its answer, or null for a line without a command. `folder` is where `include` looks.
    Json Execute(std::string_view line, const std::string& folder);

    /// The game as it runs now; a restart replaces it.
    GameRun& Run() { return *run; }

private:
    using Words = std::vector<std::string>;

    struct Command
    {
        std::string_view usage;
        std::function<void(const Words& words, Json& answer)> run;
    };

    void AddTouchCommands();
    void AddCheckCommands();
    void AddRunCommands();
    void AddNetworkCommands();
    void Add(std::string_view usage, std::function<void(const Words&, Json&)> run);

    bool IsShown(const std::string& text);
    void RequireNoFlaws();
    Json Record() const;
    void Start();
    void Restart();
    void Include(const std::string& path);

    SteppedAnimations animations;
    GameRun::Settings settings;
    Network network{settings.dataFolder, settings.server};
    std::unique_ptr<GameRun> run;
    std::map<std::string, Command, std::less<>> commands;
    std::string scriptFolder;
    bool auditsEveryTap = false;
    /// What `set` has asked for, until the next restart.
    std::vector<std::pair<std::string, std::string>> recordChanges;
    /// Likewise for `save`.
    std::function<void(const std::filesystem::path& file)> saveFileChange;
};
}

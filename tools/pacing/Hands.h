#pragma once

#include "shell/widgets/Widgets.h"

#include <map>

namespace tools
{
struct HeadlessGame;
}

namespace pacing
{
/// The bot's only way to change the game: taps, drags and holds on visible widgets, each of which takes play time.
/// Whatever throws here has found a screen that does not work as the bot knows it.
class Hands
{
public:
    explicit Hands(tools::HeadlessGame& game);

    /// Play time in seconds.
    double Now() const;
    void Wait(double seconds);
    /// Lets the time pass in which a player notices something. Throws if what he began `since` is taking for ever.
    void Glance(double since);

    /// Also closes the message that the tap brings up, if any.
    void Tap(const std::string& path);
    /// Taps `part` of a list's row, or the row itself.
    void Tap(std::string_view list, std::size_t row, std::string_view part = {});
    void Drag(std::string_view list, std::size_t from, std::size_t to);
    /// Holds the right side of the screen for 1, the left for -1, and neither for 0.
    void Steer(int direction);

    bool Sees(const std::string& path) { return Find(path).IsVisible(); }
    /// Whether a button is there and not greyed out.
    bool IsLit(const std::string& path);
    bool IsLit(std::string_view list, std::size_t row, std::string_view part);

private:
    shell::Widget& Find(const std::string& path);

    tools::HeadlessGame& game;
    std::map<std::string, shell::Widget*> found;
    int steering = 0;
};
}

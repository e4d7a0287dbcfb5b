/*
 * Turns the bot's taps, drags and holds into widget calls and lets the game run for the time they
 * take. Widgets are looked up by path and remembered, and the side being held is kept in
 * `steering` until the next change.
 */
#include "pacing/Hands.h"

#include "headless/HeadlessGame.h"

#include <fmt/core.h>

namespace pacing
{
namespace
{
constexpr double tapSeconds = 0.5;
constexpr double dragSeconds = 0.8;
constexpr double glanceSeconds = 0.1;
constexpr double patienceSeconds = 3600;

std::string PathOf(std::string_view list, std::size_t row, std::string_view part = {})
{
    return fmt::format("{}/{}{}{}", list, row, part.empty() ? "" : "/", part);
}
}

Hands::Hands(tools::HeadlessGame& game) : game(game) {}

double Hands::Now() const
{
    return game.game.core.loop.Time();
}

void Hands::Wait(double seconds)
{
    game.Run(seconds);
}

void Hands::Glance(double since)
{
    // Turns an endless wait into an exception, which ends the playthrough with a reason.
    if (Now() - since > patienceSeconds)
        throw std::runtime_error("The bot is stuck.");
    Wait(glanceSeconds);
}

void Hands::Tap(const std::string& path)
{
    if (!Sees(path))
        throw std::runtime_error(path + " is not visible.");
    Find(path).Tap();
    Wait(tapSeconds);
    // Messages are looked for after the wait, once the tap has had time to bring them up.
    for (const char* close : {"popUpClose", "rewardScreenClose", "chestClose"})
    {
        if (!Sees(close))
            continue;
        Find(close).Tap();
        Wait(tapSeconds);
    }
}

void Hands::Tap(std::string_view list, std::size_t row, std::string_view part)
{
    Tap(PathOf(list, row, part));
}

void Hands::Drag(std::string_view list, std::size_t from, std::size_t to)
{
    // The target row receives the dragged one, so `to` is found first and `from` is handed to it.
    Find(PathOf(list, to)).Drop(Find(PathOf(list, from)));
    Wait(dragSeconds);
}

void Hands::Steer(int direction)
{
    const auto hold = [this](bool isDown)
    {
        if (steering != 0)
            Find(steering > 0 ? "walkRight" : "walkLeft").Hold(isDown);
    };
    if (direction == steering)
        return;
    // `hold` acts on the current `steering`, so the old side must be released before the value
    // changes. From 1 to -1 this lets go of walkRight, then holds walkLeft.
    hold(false);
    steering = direction;
    hold(true);
}

bool Hands::IsLit(const std::string& path)
{
    const shell::Widget::State& look = Find(path).GetState();
    return Sees(path) && look.isEnabled && look.color != shell::ButtonColor::LightGrey &&
           look.color != shell::ButtonColor::DarkGrey;
}

bool Hands::IsLit(std::string_view list, std::size_t row, std::string_view part)
{
    return IsLit(PathOf(list, row, part));
}

shell::Widget& Hands::Find(const std::string& path)
{
    // A new path starts as null and is looked up once. The pointers are kept, so widgets must
    // outlive this object.
    shell::Widget*& widget = found[path];
    if (widget == nullptr)
        widget = &game.Find(path);
    return *widget;
}
}

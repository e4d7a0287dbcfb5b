#pragma once

#include <QString>

#include <span>

namespace tools
{
/// What was measured, and its yardstick in the same unit.
struct Reading
{
    double measured;
    double yardstick;
};

struct Figure
{
    const char* name;
    const char* unit;
    /// For `measured / yardstick`.
    double target;
    bool isMinimum;
    /// Needs a process of its own, with a QGuiApplication.
    Reading (*measure)();
};

std::span<const Figure> Figures();
}

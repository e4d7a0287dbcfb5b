#pragma once

#include "drive/GameRun.h"

#include <map>

namespace tools
{
/// Taps, holds, drags and types at random, and favours the controls that it has seldom used.
class Hands
{
public:
    explicit Hands(std::uint64_t seed) : random(seed) {}

    /// Does one thing to the screen on which these are seen, and says what.
    std::string Act(GameRun& run, const std::vector<SeenItem>& seen);

    /// Makes the latest use of a control count for little, so that the control is soon used again.
    void Encourage();

    /// While this is on, every control has the same chance, so that one which leads out cannot be shunned.
    bool isImpartial = false;

    /// How often each kind of control was used. The rows of a list are one kind.
    std::map<std::string, double> uses;

private:
    struct Control
    {
        std::string name;
        std::string kind;
        QPoint point;
        QRect box;
        bool takesText;
    };

    const Control& Choose(const std::vector<Control>& controls);
    std::string Use(SteppedWindow& screen, const Control& control, const std::vector<Control>& controls);
    std::string Fumble(SteppedWindow& screen);
    std::string WalkToBuilding(GameRun& run, QPoint point);

    engine::Random random;
    /// The kind of control that the latest action used, if any.
    std::string lastUsed;
    /// The button that it has walked to, which is the next that it uses.
    std::string errand;
};
}

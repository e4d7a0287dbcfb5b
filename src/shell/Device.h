#pragma once

#include "engine/core/Event.h"

#include <string>

namespace shell
{
/// The port to the machine that the game runs on.
class Device
{
public:
    virtual ~Device() = default;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;

    /// Keeps the screen from sleeping for the rest of the run.
    virtual void KeepScreenAwake() = 0;

    /// From 0 to 1; full where there is no battery.
    virtual float BatteryLevel() const = 0;

    virtual void OpenURL(const std::string& url) = 0;

    /// Ends the game as closing its window does.
    virtual void Quit() = 0;

    /// Whether the game has the focus now.
    engine::Event<bool> onFocusChanged;
    /// The last chance to save, whatever ends the game.
    engine::Event<> onQuitting;
};
}

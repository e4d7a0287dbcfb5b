#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Widgets.h"

namespace platform
{
/// The game's own ad: a full-screen card that counts down five seconds and then closes by itself.
class AdCard
{
public:
    using Callback = std::function<void(bool wasWatchedToTheEnd)>;

    AdCard(engine::Loop& loop, shell::Widget& root);

    void Open(Callback callback);
    bool IsOpen() const { return background.IsShown(); }

private:
    static constexpr float lengthSeconds = 5;

    void CountDown(float seconds);
    void Close(bool wasWatchedToTheEnd);

    float secondsLeft = 0;
    Callback onClosed;

    shell::Panel background;
    shell::Bar countdown{background, "adCountdown"};
    shell::Button close{background, "adClose", [this] { Close(false); }, shell::ButtonColor::Red};
    engine::Owner owner;
};
}

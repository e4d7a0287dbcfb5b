/*
 * Shows a card that counts down on each update while it is open and reports once how it ended:
 * true when the time ran out, false when the player closed it.
 */
#include "platform/ads/AdCard.h"

#include <fmt/core.h>

#include <cmath>

namespace platform
{
AdCard::AdCard(engine::Loop& loop, shell::Widget& root)
    : background(root, "adCard", shell::Initially::Hidden), owner(loop)
{
    owner.On(engine::Phase::Update,
             [this](float frameTime)
             {
                 if (IsOpen())
                     CountDown(frameTime);
             });
}

// Call this only while the card is closed, as it replaces the callback that is waiting.
void AdCard::Open(Callback callback)
{
    onClosed = std::move(callback);
    secondsLeft = lengthSeconds;
    // Draws the full time before the card appears, so no old count is seen.
    CountDown(0);
    background.Show();
}

void AdCard::CountDown(float seconds)
{
    secondsLeft -= seconds;
    if (secondsLeft <= 0)
    {
        Close(true);
        return;
    }
    // With 3.2 seconds left the bar stands at 1.8 of 5 and the text says 4.
    countdown.SetValue(lengthSeconds - secondsLeft, lengthSeconds);
    countdown.SetText(fmt::format("Reward in {}", std::ceil(secondsLeft)));
}

void AdCard::Close(bool wasWatchedToTheEnd)
{
    background.Hide();
    // The callback is taken out before it runs, so it may open the card again without its new
    // callback being lost.
    std::exchange(onClosed, {})(wasWatchedToTheEnd);
}
}

#pragma once

#include "engine/core/Event.h"
#include "engine/core/Loop.h"

namespace engine
{
/// An object's place in the loop. Its steps, timed routines, subscriptions and pending callbacks are all made through
/// this member and end when it is destroyed, so none of them can outlive the object. Declare it last.
class Owner
{
public:
    explicit Owner(Loop& loop) : loop(loop) {}
    ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Runs `step` with the elapsed seconds whenever the loop passes `phase`, after the steps added before it.
    void On(Phase phase, std::function<void(float)> step);

    /// The game's counting tick: gathers frame time, and once that reaches `seconds` runs `tick` and starts again from
    /// zero, dropping the excess.
    void Every(float seconds, std::function<void()> tick);

    /// Runs the routine up to its first wait at once.
    RoutineId Start(Routine routine);
    RoutineId After(float seconds, std::function<void()> action);

    /// A routine that stops itself runs on to its next wait.
    void Stop(RoutineId id);
    void StopAll();

    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler)
    {
        event.Subscribe(Lifetime(), std::move(handler));
    }

    /// Wraps a callback for someone who may call it later, so that it does nothing once this owner is gone.
    template <class Callback>
    auto Guard(Callback callback)
    {
        return [lifetime = Lifetime(), callback = std::move(callback)](auto&&... args) mutable
        {
            if (!lifetime.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    double Time() const { return loop.Time(); }

private:
    std::weak_ptr<void> Lifetime();

    Loop& loop;
    std::shared_ptr<void> lifetime;
    bool hasSteps = false;
};
}

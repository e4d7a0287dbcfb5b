/*
 * Files an owner's steps and tasks with the loop under the owner's address, by which the
 * destructor takes them out again.
 */
#include "engine/core/Owner.h"

namespace engine
{
namespace
{
Routine Delay(float seconds, std::function<void()> action) // NOLINT(performance-unnecessary-value-param)
{
    // Both parameters live in the coroutine's frame, so they outlast the wait.
    co_await Seconds{seconds};
    action();
}
}

Owner::~Owner()
{
    StopAll();
    if (hasSteps)
        loop.RemoveSteps(this);
}

void Owner::On(Phase phase, std::function<void(float)> step)
{
    hasSteps = true;
    loop.AddStep(this, phase, std::move(step));
}

void Owner::Every(float seconds, std::function<void()> tick)
{
    On(Phase::Update,
       [seconds, tick = std::move(tick), gathered = 0.0f](float frameTime) mutable
       {
           // With `seconds` 0.5 and frames of 0.2, the sum passes 0.2 and 0.4, ticks at 0.6 and
           // restarts at 0.
           gathered += frameTime;
           if (gathered < seconds)
               return;
           gathered = 0;
           tick();
       });
}

RoutineId Owner::Start(Routine routine)
{
    return loop.StartTask(this, std::move(routine));
}

RoutineId Owner::After(float seconds, std::function<void()> action)
{
    return Start(Delay(seconds, std::move(action)));
}

void Owner::Stop(RoutineId id)
{
    if (id != RoutineId::None)
        loop.StopTasks(this, id);
}

void Owner::StopAll()
{
    loop.StopTasks(this);
}

std::weak_ptr<void> Owner::Lifetime()
{
    // Only the owner holds this pointer, so its weak copies expire with it.
    if (!lifetime)
        lifetime = std::make_shared<char>();
    return lifetime;
}
}

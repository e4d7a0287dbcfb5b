/*
 * Runs the game frame by frame: the physics steps that are due, then the other phases with the
 * tasks among them, and last the sweep of removed entries. Steps and tasks are held by pointer, so
 * one that is running stays in place when its list grows. Time moves only in Advance, and waits
 * are measured against it.
 */
#include "engine/core/Loop.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine
{
namespace
{
// Twelve frames of a sixtieth must count as 0.2 s although neither number is exact in binary.
constexpr double timeTolerance = 1e-5;
}

// Steps and tasks can be added and removed while they run, so they are marked (no owner) and swept after the frame.
struct Loop::Step
{
    const void* owner;
    std::function<void(float)> run;
};

struct Loop::Task
{
    const void* owner;
    RoutineId id;
    std::optional<Routine> routine;
    double wakeTime = 0;
    // Keeps a task from being resumed twice in one frame, such as one that was started during an
    // earlier phase.
    std::uint64_t lastFrame = 0;
    bool isRunning = false;
};

Loop::Loop() = default;
Loop::~Loop() = default;

void Loop::Advance(float frameTime)
{
    // Negative times and not-a-number count as 0. The upper limit also bounds how many physics
    // steps one frame can need.
    frameTime = frameTime > 0 ? std::min(frameTime, longestFrame) : 0;
    ++frame;
    time += frameTime;

    // What is left over is carried on: a frame of 0.05 s runs two steps and leaves 0.01 s for the
    // next frame.
    for (unsteppedTime += frameTime; unsteppedTime + timeTolerance >= fixedStep; unsteppedTime -= fixedStep)
    {
        RunPhase(Phase::FixedUpdate, fixedStep);
        RunPhase(Phase::Triggers, fixedStep);
    }
    RunPhase(Phase::Update, frameTime);
    RunTasks();
    RunPhase(Phase::Animation, frameTime);
    RunPhase(Phase::LateUpdate, frameTime);
    RunPhase(Phase::Removal, frameTime);

    // Entries are erased only here, after the phases and tasks, because those walk the lists by
    // index.
    std::erase_if(tasks, [](const auto& task) { return task->owner == nullptr; });
    if (std::exchange(hasRemovedSteps, false))
        for (auto& phase : steps)
            std::erase_if(phase, [](const auto& step) { return step->owner == nullptr; });
}

void Loop::Run(double seconds, int framesPerSecond)
{
    for (auto frames = std::llround(seconds * framesPerSecond); frames > 0; --frames)
        Advance(1.0f / static_cast<float>(framesPerSecond));
}

float Loop::StepFraction() const
{
    // The tolerance can let a step run slightly early and leave the remainder just below zero,
    // hence the clamp.
    return std::clamp(static_cast<float>(unsteppedTime / fixedStep), 0.0f, 1.0f);
}

std::size_t Loop::CountWork() const
{
    std::size_t count = tasks.size();
    for (const auto& phase : steps)
        count += phase.size();
    return count;
}

void Loop::AddStep(const void* owner, Phase phase, std::function<void(float)> run)
{
    steps[static_cast<int>(phase)].push_back(std::make_unique<Step>(Step{owner, std::move(run)}));
}

void Loop::RemoveSteps(const void* owner)
{
    for (auto& phase : steps)
        for (auto& step : phase)
            if (step->owner == owner)
                step->owner = nullptr;
    hasRemovedSteps = true;
}

RoutineId Loop::StartTask(const void* owner, Routine routine)
{
    const RoutineId id{++lastTaskId};
    // The routine runs up to its first wait before the caller receives the id.
    Resume(*tasks.emplace_back(std::make_unique<Task>(Task{owner, id, std::move(routine)})));
    return id;
}

void Loop::StopTasks(const void* owner, RoutineId only)
{
    for (std::size_t i = 0; i < tasks.size(); ++i) // A destructor may start a task.
    {
        Task& task = *tasks[i];
        // Without a particular id, all tasks of the owner are stopped.
        if (task.owner != owner || (only != RoutineId::None && task.id != only))
            continue;
        task.owner = nullptr;
        // A routine that stops itself cannot be destroyed while it runs; Resume does that once it
        // returns.
        if (!task.isRunning)
            task.routine.reset();
    }
}

void Loop::RunPhase(Phase phase, float seconds)
{
    const auto& list = steps[static_cast<int>(phase)];
    // The count is fixed at the start, so a step added during the phase first runs the next time.
    // One removed meanwhile is skipped.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Step& step = *list[i]; step.owner != nullptr)
            RunGuarded([&] { step.run(seconds); });
}

void Loop::RunTasks()
{
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (Task& task = *tasks[i]; task.wakeTime <= time && task.owner != nullptr && task.lastFrame != frame)
            Resume(task);
}

void Loop::Resume(Task& task)
{
    task.isRunning = true;
    const bool goesOn = task.routine->Resume();
    task.isRunning = false;

    // The owner is tested again because the routine may have been stopped from within.
    if (goesOn && task.owner != nullptr)
    {
        // The wait counts from this frame's time, not from when the task was due, so lateness is
        // not made up. A wait of 0 resumes in the next frame.
        task.wakeTime = time + task.routine->Wait() - timeTolerance;
        task.lastFrame = frame;
        return;
    }
    task.owner = nullptr;
    task.routine.reset();
}
}

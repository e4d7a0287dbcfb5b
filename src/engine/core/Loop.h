#pragma once

#include "engine/core/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{
/// The stations of one frame, in order. The first two repeat for every physics step that fits into the frame; the timed
/// routines run between `Update` and `Animation`.
enum class Phase
{
    FixedUpdate,
    Triggers,
    Update,
    Animation,
    LateUpdate,
    Removal
};

enum class RoutineId : std::uint64_t
{
    None
};

/// Advances the game by the frame times that it is given. It reads no clock, so it runs as fast as it is called.
/// Objects take part through an `Owner`. Whatever fails in a step is logged and ends that step only.
class Loop
{
public:
    static constexpr float fixedStep = 0.02f;
    static constexpr float longestFrame = 1.0f / 3;

    Loop();
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    /// Runs one frame.
    void Advance(float frameTime);

    /// Runs as many frames as make up `seconds`.
    void Run(double seconds, int framesPerSecond = 60);

    /// Game time in seconds since the loop was made.
    double Time() const { return time; }

    /// How far the frame has got beyond the last physics step, from 0 to 1. Drawing blends the last two steps by it.
    float StepFraction() const;

    /// How many steps and routines a frame has to go through.
    std::size_t CountWork() const;

private:
    friend class Owner;
    struct Step;
    struct Task;

    void AddStep(const void* owner, Phase phase, std::function<void(float)> run);
    void RemoveSteps(const void* owner);
    RoutineId StartTask(const void* owner, Routine routine);
    void StopTasks(const void* owner, RoutineId only = RoutineId::None);

    void RunPhase(Phase phase, float seconds);
    void RunTasks();
    void Resume(Task& task);

    std::array<std::vector<std::unique_ptr<Step>>, static_cast<int>(Phase::Removal) + 1> steps;
    std::vector<std::unique_ptr<Task>> tasks;
    bool hasRemovedSteps = false;
    double time = 0;
    double unsteppedTime = 0;
    std::uint64_t frame = 0;
    std::uint64_t lastTaskId = 0;
};
}

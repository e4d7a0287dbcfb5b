/*
 * Tests the timing core: the loop with its phases, routines and events, then triggers, random
 * numbers and smoothing. Most tests let callbacks append words to a Trace and compare the list,
 * which checks order and count together. Owner ties callbacks and routines to a lifetime, and
 * several tests end it early to see that nothing runs afterwards. Time comes only from Advance and
 * Run, so the results don't depend on the speed of the machine.
 */
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Population.h"
#include "engine/core/Random.h"
#include "engine/physics/Triggers.h"

#include <gmock/gmock.h>

namespace engine
{
namespace
{
using testing::ElementsAre;
using Trace = std::vector<std::string>;

// The name is recorded before the first wait, so a routine leaves one entry as soon as it runs. It
// is taken by value because it must live as long as the coroutine; the trace is only referred to
// and has to outlive it.
Routine Beat(Trace& trace, std::string name, float seconds)
{
    for (;;)
    {
        trace.push_back(name);
        co_await Seconds{seconds};
    }
}

TEST(Loop, RunsTheStationsOfAFrameInOrder)
{
    Loop loop;
    Owner owner(loop);
    Trace trace;
    // The phases are registered out of order, so the order in the trace can come only from the
    // loop.
    for (const auto& [phase, name] : {std::pair{Phase::Removal, "removal"},
                                      {Phase::LateUpdate, "late"},
                                      {Phase::Animation, "animation"},
                                      {Phase::Update, "update"},
                                      {Phase::Triggers, "triggers"},
                                      {Phase::FixedUpdate, "fixed"}})
        owner.On(phase, [&trace, text = name](float) { trace.emplace_back(text); });
    owner.After(0, [&] { trace.emplace_back("routine"); });

    // A frame of 0.04 seconds holds two fixed steps of 0.02, and the triggers are evaluated after
    // each of them, not once at the end.
    loop.Advance(0.04f);
    EXPECT_THAT(trace, ElementsAre("fixed", "triggers", "fixed", "triggers", "update", "routine", "animation", "late",
                                   "removal"));
}

TEST(Loop, StepsFiftyTimesASecondAtAnyFrameRateAndCatchesUpOnlyAThirdOfASecond)
{
    Loop loop;
    Owner owner(loop);
    int steps = 0;
    owner.On(Phase::FixedUpdate, [&](float) { ++steps; });
    for (const int framesPerSecond : {20, 60, 144})
    {
        steps = 0;
        loop.Run(10, framesPerSecond);
        EXPECT_NEAR(steps, 500, 1) << framesPerSecond;
    }
    steps = 0;
    // An hour-long frame is cut to a third of a second, about 16 steps of 0.02. The NaN that
    // follows must add none and must not spoil the loop's stored time.
    loop.Advance(3600);
    loop.Advance(std::nanf(""));
    EXPECT_NEAR(steps, 16, 1);
}

TEST(Routines, WaitTheirTimeAndEndWithTheirOwner)
{
    Loop loop;
    Trace trace;
    std::optional<Owner> owner(std::in_place, loop);
    owner->Start(Beat(trace, "beat", 0.2f));
    const RoutineId stopped = owner->After(0.1f, [&] { trace.emplace_back("stopped"); });
    owner->Stop(stopped);

    // Eleven frames of a sixtieth come to 0.183 seconds, just short of the 0.2 that the routine
    // waits; the twelfth frame brings the second beat.
    loop.Run(11.0 / 60);
    EXPECT_THAT(trace, ElementsAre("beat"));
    loop.Run(1.0 / 60);
    EXPECT_THAT(trace, ElementsAre("beat", "beat"));

    const auto late = owner->Guard([&] { trace.emplace_back("callback"); });
    owner.reset();
    loop.Run(1);
    // The guarded callback outlives its owner here, and even a copy of it must do nothing when
    // called.
    auto call = late;
    call();
    EXPECT_EQ(trace.size(), 2);
}

TEST(Routines, MayStopThemselves)
{
    Loop loop;
    Owner owner(loop);
    Trace trace;
    owner.Start(Beat(trace, "other", 10));
    owner.After(0.1f,
                [&]
                {
                    // The routine ends itself as well, yet the rest of its body still runs and
                    // uses its captures. "other" would beat again at 10 seconds if it had
                    // survived.
                    owner.StopAll();
                    owner.Start(Beat(trace, "successor", 100));
                });
    loop.Run(20);
    EXPECT_THAT(trace, ElementsAre("other", "successor"));
}

TEST(Loop, AnErrorEndsOnlyTheStepThatRaisedIt)
{
    const LogCapture log;
    Loop loop;
    Owner owner(loop);
    Event<> event;
    Trace trace;
    // The exception leaves Raise, so the handler after it is skipped and the update step ends. The
    // routine and the late update of the same frame still get their turn.
    event.Subscribe([] { throw std::runtime_error("handler"); });
    event.Subscribe([&] { trace.emplace_back("later handler"); });
    owner.On(Phase::Update, [&](float) { event.Raise(); });
    owner.After(0, [] { throw std::runtime_error("routine"); });
    owner.On(Phase::LateUpdate, [&](float) { trace.emplace_back("late"); });

    loop.Advance(0.01f);
    EXPECT_THAT(trace, ElementsAre("late"));
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre("Unhandled error: handler", "Unhandled error: routine"));
}

TEST(Events, CallTheHandlersAsTheyStoodWhenTheRaiseBegan)
{
    Loop loop;
    Event<int> event;
    Trace trace;
    std::optional<Owner> listener(std::in_place, loop);
    Event<int>::Id second = 0;
    event.Subscribe(
        [&](int value)
        {
            trace.push_back("first " + std::to_string(value));
            // The id is captured by reference, as it is assigned only after this handler is
            // subscribed. Removing "second" now takes effect at the next raise, and so does adding
            // "new", but a listener whose owner is gone is dropped at once.
            event.Unsubscribe(second);
            listener.reset();
            if (value == 1)
                event.Subscribe([&] { trace.emplace_back("new"); });
        });
    second = event.Subscribe([&] { trace.emplace_back("second"); });
    listener->Listen(event, [&] { trace.emplace_back("dead listener"); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(trace, ElementsAre("first 1", "second", "first 2", "new"));
}

struct Thing
{
    Thing(Tag<Thing>& tag, float x) : body{.position = {x, 0}}, collider(tag, *this, body, {-0.1f, 0.1f}) {}

    // The body must be declared before the collider, which is built from it.
    Body body;
    Collider<Thing> collider;
};

struct Triggers : testing::Test
{
    // Runs exactly one fixed step and empties the trace, so each call returns the events of that
    // step alone.
    Trace Step()
    {
        loop.Advance(Loop::fixedStep);
        return std::exchange(trace, {});
    }

    Loop loop;
    Tag<Thing> tag{loop};
    Trace trace;
    Body watcher;
    // The zone lies 1 to 2 units in front of the watcher and flips with its facing: x = 1.5 is
    // inside when facing right, x = -1.5 when facing left.
    Trigger<Thing> trigger{tag,
                           watcher,
                           {1, 2},
                           {[this](Thing&) { trace.emplace_back("enter"); },
                            [this](Thing&) { trace.emplace_back("stay"); },
                            [this](Thing&) { trace.emplace_back("leave"); }}};
    Population<Thing> things{loop};
};

TEST_F(Triggers, AColliderLeavesByMovingSwitchingOffOrDying)
{
    Thing& thing = things.Spawn(tag, 1.5f);
    EXPECT_THAT(Step(), ElementsAre("enter", "stay"));
    EXPECT_THAT(Step(), ElementsAre("stay"));
    watcher.facing = -1;
    EXPECT_THAT(Step(), ElementsAre("leave"));
    thing.body.position.x = -1.5f;
    EXPECT_THAT(Step(), ElementsAre("enter", "stay"));
    thing.collider.isEnabled = false;
    EXPECT_THAT(Step(), ElementsAre("leave"));
    thing.collider.isEnabled = true;
    Step();

    // It stays until the end of the frame.
    things.Destroy(thing);
    // The count drops at once, while the collider takes part in one more step before it leaves.
    EXPECT_EQ(things.Count(), 0);
    EXPECT_THAT(Step(), ElementsAre("stay", "leave"));
    EXPECT_THAT(trigger.Inside(), ElementsAre());
}

TEST_F(Triggers, AFastMoveSkipsNothingButAJumpDoes)
{
    Thing& thing = things.Spawn(tag, -5.0f);
    Step();
    // Move sweeps from -5 to 15 within one step and so touches the zone on the way. Assigning the
    // position, as at the end of this test, is a jump and touches nothing between.
    thing.body.Move({20, 0});
    EXPECT_THAT(Step(), ElementsAre("enter", "stay"));
    EXPECT_THAT(Step(), ElementsAre("leave"));
    watcher.Move({30, 0});
    EXPECT_THAT(Step(), ElementsAre("enter", "stay"));
    Step();
    watcher.position.x = 0;
    EXPECT_THAT(Step(), ElementsAre());
}

TEST(Random, RepeatsItsSeedAndCoversItsRanges)
{
    EXPECT_EQ(Random(0).Next(), 0xE220A8397B1DCDAF);
    Random random(7);
    std::array<int, 3> counts{};
    int successes = 0;
    for (int i = 0; i < 30000; ++i)
    {
        // The upper bound is excluded, so the draws are -1, 0 and 1 and the index runs from 0 to
        // 2; a 2 would make at() throw.
        ++counts.at(random.Range(-1, 2) + 1);
        successes += random.Chance(0.25f) ? 1 : 0;
    }
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(9600), testing::Lt(10400))));
    EXPECT_NEAR(successes, 7500, 300);
}

TEST(SmoothDamp, ClosesInWithoutOvershoot)
{
    float position = 0;
    float velocity = 0;
    for (int step = 1; step <= 200; ++step)
    {
        position = SmoothDamp(position, 10, velocity, 0.5f, 0.02f);
        ASSERT_LE(position, 10);
        if (step == 25)
        {
            // After 25 steps of 0.02 the time equals the smoothing time of 0.5. A critically
            // damped spring has then covered 1 - 3 / e^2 of the way, about 5.94 of 10.
            EXPECT_NEAR(position, 10 * (1 - 3 * std::exp(-2.0f)), 1e-3);
        }
    }
    EXPECT_NEAR(position, 10, 1e-3);
}
}
}

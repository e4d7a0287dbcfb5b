#pragma once

#include "headless/HeadlessGame.h"
#include "support/FakeHttp.h"
#include "support/RecordingAudio.h"
#include "support/StateFakes.h"

namespace test
{
struct FakePorts
{
    RecordingAudio audio;
    MemoryFolder folder;
    FakeHttp http;
};

/// The whole game in memory, on ports that a test can question and answer.
struct TestGame : FakePorts, tools::HeadlessGame
{
    explicit TestGame(const Prepare& prepare = {}, std::uint64_t seed = 1)
        : HeadlessGame(folder, audio, http, prepare, seed)
    {
    }
};
}

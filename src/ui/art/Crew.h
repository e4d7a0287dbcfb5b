#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ui
{
/// More helpers made the busy frame no faster that could be measured.
constexpr int helpersForPainting = 3;

/// A few threads that take up the jobs of a frame's painting beside the thread that paints it. A frame shares out its
/// rows, which take no locks since no two jobs write to the same pixel. One thread at a time gives it work: the one
/// that renders the window.
///
/// The helpers keep off the core of the thread that gives them work. A woken thread may be put on the core of the one
/// that woke it, even with others idle (a virtual machine can report none of them idle): there it waited, and then took
/// the core from the painting thread in the middle of its own share, for about a millisecond.
class Crew
{
public:
    /// As many helpers as the processor has spare cores, up to `most`.
    explicit Crew(int most);
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    /// Does `job(0)` to `job(count - 1)` on the crew and on this thread, and returns when all are done. The jobs are
    /// taken in order, though they may end in any.
    void Share(int count, std::function<void(int)> job);

    bool HasHelpers() const { return !helpers.empty(); }

private:
    /// The jobs given at once. A helper that comes late holds on to it, and finds it done.
    struct Round
    {
        std::function<void(int)> job;
        int count = 0;
        std::atomic<int> next = 0;
        std::atomic<int> left = 0;

        void TakeJobs();
    };

    void Work(const std::stop_token& stop);
    /// Keeps the helpers off the core that the calling thread runs on.
    void KeepOffCore();
    /// Waits for the round after `seen`, and sets `current` to it. Returns false if the crew is told to stop first.
    bool AwaitRound(unsigned& seen, std::shared_ptr<Round>& current, const std::stop_token& stop);

    std::shared_ptr<Round> round;
    std::atomic<unsigned> rounds = 0;
    std::mutex mutex;
    std::condition_variable_any wake;
    int sleeping = 0;
    std::vector<std::jthread> helpers;
    /// The cores that the process may run on when the crew is made, and the one that the helpers keep off, or -1.
    std::vector<int> cores;
    int keptOff = -1;
};
}

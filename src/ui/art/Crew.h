#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ui
{
/// Beyond this many, the rows of a frame are too few to share out.
constexpr int helpersForPainting = 3;

/// A few threads that take up the jobs of a frame's painting beside the thread that paints it. A frame shares out its
/// rows, which take no locks since no two jobs write to the same pixel.
class Crew
{
public:
    /// As many helpers as the processor has spare cores, up to `most`.
    explicit Crew(int most);
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    /// Does `job(0)` to `job(count - 1)` in any order, on the crew and on this thread, and returns when all are done.
    void Share(int count, std::function<void(int)> job);
    /// Lets the crew start on the jobs, which they take in order, while this thread goes on with its own work.
    void Begin(int count, std::function<void(int)> job);
    /// Takes up the jobs that are left, and returns when all are done.
    void Finish();

    bool HasHelpers() const { return !helpers.empty(); }

    /// A moment of a loop that waits for another thread, which the processor can give to the others.
    static void Pause();

private:
    void Work(const std::stop_token& stop);
    /// Whether a new round began before the helper gave up waiting for it.
    bool AwaitRound(unsigned seen, const std::stop_token& stop);
    /// Takes the jobs that are left, one at a time.
    void TakeJobs();

    std::function<void(int)> job;
    int count = 0;
    std::atomic<int> next = 0;
    std::atomic<int> working = 0;
    std::atomic<unsigned> round = 0;

    std::mutex mutex;
    std::condition_variable_any wake;
    int sleeping = 0;
    std::vector<std::jthread> helpers;
};
}

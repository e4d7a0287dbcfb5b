#include "ui/art/Crew.h"

#include <QThread>

#include <chrono>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ui
{
namespace
{
/// A frame shares out its work a few times, a fraction of a millisecond apart: so long, a helper waits awake for the
/// next round rather than being put to sleep and woken, which takes longer than many a round.
constexpr auto wakefulness = std::chrono::microseconds(300);

/// A moment of a loop that waits for another thread, which the processor can give to the others.
void Pause()
{
#if defined(__x86_64__)
    _mm_pause();
#endif
}
}

Crew::Crew(int most)
{
    const int spare = std::clamp(QThread::idealThreadCount() - 1, 0, most);
#if defined(__linux__)
    // Only helpers keep off a core.
    if (cpu_set_t allowed; spare > 0 && sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        for (int core = 0; core < CPU_SETSIZE; ++core)
            if (CPU_ISSET(core, &allowed))
                cores.push_back(core);
#endif
    for (int helper = 0; helper < spare; ++helper)
        helpers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void Crew::KeepOffCore()
{
#if defined(__linux__)
    const int core = sched_getcpu();
    // With nowhere else to go, they stay where they may be.
    if (core < 0 || core == keptOff || helpers.empty() || cores.size() < 2)
        return;
    keptOff = core;
    cpu_set_t elsewhere;
    CPU_ZERO(&elsewhere);
    for (const int other : cores)
        if (other != core)
            CPU_SET(other, &elsewhere);
    for (std::jthread& helper : helpers)
        pthread_setaffinity_np(helper.native_handle(), sizeof elsewhere, &elsewhere);
#endif
}

void Crew::Share(int count, std::function<void(int)> job)
{
    KeepOffCore();
    const auto mine = std::make_shared<Round>();
    mine->job = std::move(job);
    mine->count = count;
    mine->left.store(count, std::memory_order_relaxed);
    {
        const std::scoped_lock lock(mutex);
        round = mine;
        rounds.fetch_add(1, std::memory_order_release);
        if (sleeping > 0)
            wake.notify_all();
    }
    // The round stays given out while this thread works on it, so that a helper that wakes meanwhile takes a share.
    mine->TakeJobs();
    while (mine->left.load(std::memory_order_acquire) > 0)
        Pause();
    const std::scoped_lock lock(mutex);
    round = nullptr;
}

void Crew::Work(const std::stop_token& stop)
{
    unsigned seen = 0;
    for (std::shared_ptr<Round> current; AwaitRound(seen, current, stop); current.reset())
        if (current)
            current->TakeJobs();
}

bool Crew::AwaitRound(unsigned& seen, std::shared_ptr<Round>& current, const std::stop_token& stop)
{
    const auto until = std::chrono::steady_clock::now() + wakefulness;
    while (rounds.load(std::memory_order_relaxed) == seen && std::chrono::steady_clock::now() < until)
    {
        if (stop.stop_requested())
            return false;
        Pause();
    }
    std::unique_lock lock(mutex);
    ++sleeping;
    const bool isWoken = wake.wait(lock, stop, [&] { return rounds.load(std::memory_order_relaxed) != seen; });
    --sleeping;
    if (!isWoken)
        return false;
    seen = rounds.load(std::memory_order_relaxed);
    // None if that round is finished already: there is nothing left to do but wait for the next.
    current = round;
    return true;
}

void Crew::Round::TakeJobs()
{
    for (int taken = next.fetch_add(1, std::memory_order_relaxed); taken < count;
         taken = next.fetch_add(1, std::memory_order_relaxed))
    {
        job(taken);
        left.fetch_sub(1, std::memory_order_release);
    }
}
}

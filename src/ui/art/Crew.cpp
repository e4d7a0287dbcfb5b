#include "ui/art/Crew.h"

#include <QThread>

#include <chrono>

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
}

void Crew::Pause()
{
#if defined(__x86_64__)
    _mm_pause();
#endif
}

Crew::Crew(int most)
{
    const int spare = std::clamp(QThread::idealThreadCount() - 1, 0, most);
    for (int helper = 0; helper < spare; ++helper)
        helpers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void Crew::Share(int jobs, std::function<void(int)> work)
{
    Begin(jobs, std::move(work));
    Finish();
}

void Crew::Begin(int jobs, std::function<void(int)> work)
{
    job = std::move(work);
    count = jobs;
    next.store(0, std::memory_order_relaxed);
    working.store(static_cast<int>(helpers.size()), std::memory_order_relaxed);
    round.fetch_add(1, std::memory_order_release);
    const std::scoped_lock lock(mutex);
    if (sleeping > 0)
        wake.notify_all();
}

void Crew::Finish()
{
    TakeJobs();
    while (working.load(std::memory_order_acquire) > 0)
        Pause();
    job = nullptr;
}

void Crew::Work(const std::stop_token& stop)
{
    for (unsigned seen = 0; AwaitRound(seen, stop);)
    {
        seen = round.load(std::memory_order_acquire);
        TakeJobs();
        working.fetch_sub(1, std::memory_order_release);
    }
}

bool Crew::AwaitRound(unsigned seen, const std::stop_token& stop)
{
    const auto until = std::chrono::steady_clock::now() + wakefulness;
    while (round.load(std::memory_order_acquire) == seen)
    {
        if (stop.stop_requested())
            return false;
        if (std::chrono::steady_clock::now() < until)
        {
            Pause();
            continue;
        }
        std::unique_lock lock(mutex);
        ++sleeping;
        const bool isWoken = wake.wait(lock, stop, [&] { return round.load(std::memory_order_acquire) != seen; });
        --sleeping;
        return isWoken;
    }
    return true;
}

void Crew::TakeJobs()
{
    for (int taken = next.fetch_add(1, std::memory_order_relaxed); taken < count;
         taken = next.fetch_add(1, std::memory_order_relaxed))
        job(taken);
}
}

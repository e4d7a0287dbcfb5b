#include "ui/art/Crew.h"

#include <QThread>

namespace ui
{
Crew::Crew(int most)
{
    const int spare = std::clamp(QThread::idealThreadCount() - 1, 0, most);
    for (int helper = 0; helper < spare; ++helper)
        helpers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void Crew::Share(int jobs, const std::function<void(int)>& work)
{
    {
        const std::scoped_lock lock(mutex);
        job = &work;
        count = jobs;
        next = 0;
        working = static_cast<int>(helpers.size());
        ++round;
    }
    wake.notify_all();
    TakeJobs();
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return working == 0; });
    job = nullptr;
}

void Crew::Work(const std::stop_token& stop)
{
    unsigned seen = 0;
    for (;;)
    {
        {
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, stop, [&] { return round != seen; }))
                return;
            seen = round;
        }
        TakeJobs();
        const std::scoped_lock lock(mutex);
        if (--working == 0)
            finished.notify_one();
    }
}

void Crew::TakeJobs()
{
    for (;;)
    {
        int taken = 0;
        {
            const std::scoped_lock lock(mutex);
            if (next == count)
                return;
            taken = next++;
        }
        (*job)(taken);
    }
}
}

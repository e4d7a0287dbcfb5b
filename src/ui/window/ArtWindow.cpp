#include "ui/window/ArtWindow.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QThreadPool>

#include <algorithm>
#include <pthread.h>

namespace ui
{
namespace
{
constexpr int millisecondsForBuilding = 3;
// New pictures are painted until the main thread's work since the last frame reaches the first, but always for at
// least the second.
constexpr double millisecondsForPainting = 2.5;
constexpr double leastMillisecondsForPainting = 0.5;

double Milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}
}

ArtWindow::ArtWindow(engine::Stage& stage) : stage(stage), artwork(stage.library.content), incubation(*engine())
{
    pthread_getcpuclockid(pthread_self(), &mainThreadClock);
    connect(this, &QWindow::widthChanged, this, &ArtWindow::scaleChanged);
    connect(this, &QWindow::heightChanged, this, &ArtWindow::scaleChanged);
    connect(this, &QWindow::screenChanged, this, &ArtWindow::scaleChanged);

    engine()->setIncubationController(&incubation);
    connect(this, &ArtWindow::advanced, this,
            [this]
            {
                // Screens that the last frame finished show from this one; those that this one finishes, from the next.
                for (const QPointer<QObject>& loader : std::exchange(settling, {}))
                    if (loader != nullptr)
                        loader->setProperty("settled", true);
                // What the building leaves of its time goes to taking apart, unless the garbage was collected.
                const QDeadlineTimer deadline(millisecondsForBuilding, Qt::PreciseTimer);
                incubation.Advance();
                if (!incubation.HasCollected())
                    demolition.Advance(deadline);
            });
    connect(this, &QQuickWindow::beforeSynchronizing, this,
            [this]
            {
                sinceFrameBegan.start();
                isFrameFilled = false;
                // A frame whose taps, building or game took long has less time left for new pictures.
                const double work = Milliseconds(mainThreadClock) - mainThreadAtLastFrame;
                millisecondsForPictures = std::max(millisecondsForPainting - work, leastMillisecondsForPainting);
            });
    connect(
        this, &QQuickWindow::afterRendering, this,
        [this]
        {
            for (bool isFirst = true; !discarded.empty() && (std::exchange(isFirst, false) || !IsFrameFull());)
                discarded.pop_back();
            mainThreadAtLastFrame = Milliseconds(mainThreadClock);
        },
        Qt::DirectConnection);
    // Qt's raster engine shares each fill or copy of 96 rows or more out to the global thread pool, a job for every 64
    // rows, and waits for them. Waking a thread for each job took longer than most fills themselves: an open dialog's
    // frame spent about a sixth of its painting there. With one thread, a fill wakes one.
    if (IsSoftware())
        QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void ArtWindow::Discard(std::unique_ptr<QSGNode> node)
{
    if (node == nullptr || !spreadsWork || !IsSoftware())
        return;
    if (QSGNode* const parent = node->parent())
        parent->removeChildNode(node.get());
    discarded.push_back(std::move(node));
}

bool ArtWindow::IsFrameFull() const
{
    return spreadsWork && (HasCollectedGarbage() || isFrameFilled ||
                           static_cast<double>(sinceFrameBegan.nsecsElapsed()) / 1e6 >= millisecondsForPictures);
}

void ArtWindow::Incubation::Advance()
{
    hasCollected = false;
    switch (step)
    {
    case Step::asked: step = Step::collecting; break;
    case Step::collecting:
        engine.collectGarbage();
        hasCollected = true;
        step = Step::building;
        break;
    case Step::building:
        if (incubatingObjectCount() > 0)
            incubateFor(millisecondsForBuilding);
        break;
    }
}

void ArtWindow::cover(QQuickItem* panel, bool coversWorld)
{
    std::erase_if(covers, [panel](const QPointer<QQuickItem>& cover) { return cover.isNull() || cover == panel; });
    if (panel != nullptr && coversWorld)
    {
        covers.emplace_back(panel);
        connect(panel, &QQuickItem::visibleChanged, this, &ArtWindow::NoteCovers, Qt::UniqueConnection);
        connect(panel, &QObject::destroyed, this, &ArtWindow::NoteCovers, Qt::UniqueConnection);
    }
    NoteCovers();
}

void ArtWindow::NoteCovers()
{
    if (IsWorldCovered() == wasCovered)
        return;
    wasCovered = !wasCovered;
    Q_EMIT worldCoveredChanged();
}

bool ArtWindow::IsWorldCovered() const
{
    // A panel that goes, or whose screen hides, uncovers the world at once.
    return std::ranges::any_of(covers, [](const QPointer<QQuickItem>& cover) { return cover && cover->isVisible(); });
}

void ArtWindow::dismantle(QQuickItem* screen)
{
    if (screen != nullptr && spreadsWork)
        demolition.Take(*screen);
}

double ArtWindow::LayoutScale() const
{
    return std::max(std::min(width() / 1280.0, height() / 720.0), 0.1);
}
}

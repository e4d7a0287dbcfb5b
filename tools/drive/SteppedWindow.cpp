/*
 * Drives a game window by synthetic input and by time that moves only when `pass` is called.
 * Finding an item first draws and waits for screens under construction, then searches what the
 * inspector lists. The gestures take window coordinates, usually from `Reach`, and spread their
 * events over frames so that the game sees them as it would a player's. `SteppedAnimations`
 * replaces Qt's animation clock, so QML moves only with `Advance`.
 */
#include "drive/SteppedWindow.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtesttouch.h>

namespace tools
{
namespace
{
constexpr double oneFrame = 1.0 / 60;
constexpr double settleSeconds = 0.25;
constexpr int dragSteps = 10;

std::runtime_error Failure(const QString& message)
{
    return std::runtime_error(message.toStdString());
}

/// Whether a screen is being built over several frames.
bool IsLoading(const QQuickItem& item)
{
    // These are the values of QML's `Loader.status`.
    constexpr int ready = 1;
    constexpr int loading = 2;
    if (item.inherits("QQuickLoader"))
    {
        // A screen built over several frames shows in the frame after its loader is ready.
        const int status = item.property("status").toInt();
        // Only some loaders have this property; for the others being ready is enough.
        const QVariant settled = item.property("settled");
        if (status == loading || (status == ready && settled.isValid() && !settled.toBool()))
            return true;
    }
    // The loader itself is checked before its visibility, so one that is hidden while it loads
    // still counts.
    return item.isVisible() && std::ranges::any_of(item.childItems(), [](auto* child) { return IsLoading(*child); });
}

std::optional<SeenItem> Topmost(const std::vector<SeenItem>& items, const QString& nameOrText, bool mustBeTappable)
{
    // A name anywhere wins over a text, even one further in front. Within each round the search
    // runs from front to back.
    for (const auto member : {&SeenItem::name, &SeenItem::text})
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if ((*item).*member == nameOrText && (item->touchPoint || !mustBeTappable))
                return *item;
    return std::nullopt;
}

/// From the inside out, since a row or a column takes its size from its children.
void LayOut(QQuickItem& item)
{
    if (!item.isVisible())
        return;
    for (const auto children = item.childItems(); QQuickItem * child : children)
        LayOut(*child);
    item.ensurePolished();
}
}

SteppedAnimations::SteppedAnimations()
{
    // The driver must be installed before the animation starts, so that this already runs on game
    // time.
    install();
    endless.setStartValue(0);
    endless.setEndValue(1);
    endless.setLoopCount(-1);
    endless.start();
    QCoreApplication::processEvents();
}

void SteppedAnimations::Advance(double seconds)
{
    // An animation that was just started joins in through a posted event, and a timer that is due fires through one.
    QCoreApplication::sendPostedEvents();
    // `advance` reads the new time through `elapsed`, so the sum has to come first.
    time += seconds;
    advance();
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are not part of a plain `sendPostedEvents` outside an event loop and have
    // to be asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

SteppedWindow::SteppedWindow(std::unique_ptr<ui::GameWindow> newWindow, PassTime pass)
    : window(std::move(newWindow)), pass(std::move(pass))
{
    if (window->status() != QQuickView::Ready)
        throw Failure("The window's QML did not load.");
    // What a command leads to must not depend on how fast this machine is.
    window->spreadsWork = false;
    // Installed before the window is shown, so that no request for a frame gets past it.
    window->installEventFilter(&paintGate);
    window->show();
    window->requestActivate();
    QCoreApplication::processEvents();
}

void SteppedWindow::Draw()
{
    if (!paintGate.isOpen)
    {
        // Without painting nothing else would polish the items, and their sizes and places would
        // be out of date.
        LayOut(*window->contentItem());
        return;
    }
    if (drawsStage)
        Q_EMIT window->advanced();
    // Sent directly, so the frame is drawn before this returns rather than when Qt next handles
    // its events.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window.get(), &request);
}

std::vector<SeenItem> SteppedWindow::Look()
{
    // Each round lets one frame pass, as a screen is built only while time moves. The last draw
    // comes after the last pass, so the items are listed in their final layout.
    for (Draw(); IsLoading(*window->contentItem()); Draw())
        pass(oneFrame);
    auto items = tools::Look(*window);
    onLooked.Raise();
    return items;
}

SeenItem SteppedWindow::Find(const QString& nameOrText)
{
    if (const auto item = Topmost(Look(), nameOrText, false))
        return *item;
    throw Failure(QString("\"%1\" is not on the screen").arg(nameOrText));
}

QPoint SteppedWindow::Reach(const QString& nameOrText)
{
    if (const auto item = Topmost(Look(), nameOrText, true))
        return item->touchPoint->toPoint();
    // Throws if the item is missing altogether, so the message below is left for one that is there
    // but out of reach.
    Find(nameOrText);
    throw Failure(QString("\"%1\" cannot be tapped").arg(nameOrText));
}

void SteppedWindow::Hold(QPoint point, double seconds)
{
    QTest::mousePress(window.get(), Qt::LeftButton, {}, point);
    // At least one frame lies between press and release, even for a hold of 0 seconds, so the game
    // sees the finger down.
    pass(std::max(seconds, oneFrame));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, point);
    pass(settleSeconds);
}

void SteppedWindow::Drag(QPoint from, QPoint to)
{
    QTest::mousePress(window.get(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= dragSteps; ++step)
    {
        pass(oneFrame);
        // Computed from the start each time, so rounding does not add up and the tenth step lands
        // exactly on `to`.
        QTest::mouseMove(window.get(), from + (to - from) * (static_cast<double>(step) / dragSteps));
    }
    // The finger rests before it lifts, so that a list does not fly on.
    QTest::lastMouseTimestamp += 500;
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, to);
    pass(settleSeconds);
}

void SteppedWindow::Swipe(QPoint from, QPoint to)
{
    // The sequence sends its event when it is destroyed, at the end of each statement that calls
    // this.
    const auto finger = [this] { return QTest::touchEvent(window.get(), TouchScreen()); };
    finger().press(0, from);
    for (int step = 1; step <= dragSteps; ++step)
    {
        // Qt holds a finger's moves back until the next frame is drawn.
        finger().move(0, from + (to - from) * (static_cast<double>(step) / dragSteps));
        pass(oneFrame);
        Draw();
    }
    finger().release(0, to);
    pass(settleSeconds);
}

void SteppedWindow::HoldAndTap(QPoint held, double seconds, QPoint tapped)
{
    const auto fingers = [this] { return QTest::touchEvent(window.get(), TouchScreen()); };
    fingers().press(0, held);
    pass(oneFrame);
    // Both fingers go into one event, so the first is still reported as down while the second
    // lands.
    fingers().move(0, held).press(1, tapped);
    pass(oneFrame);
    fingers().move(0, held).release(1, tapped);
    pass(seconds);
    fingers().release(0, held);
    pass(settleSeconds);
}

void SteppedWindow::HoldUntil(QPoint point, const std::function<bool()>& isDone)
{
    // Two minutes of game time at 60 frames a second, 7200 frames.
    constexpr int mostFrames = 120 * 60;
    QTest::mousePress(window.get(), Qt::LeftButton, {}, point);
    for (int frame = 0; frame < mostFrames && !isDone(); ++frame)
        pass(oneFrame);
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, point);
    pass(settleSeconds);
    // Asked again after the release and the settling, so what was reached must still hold by then.
    if (!isDone())
        throw Failure("the hold did not get there");
}

QPointingDevice* SteppedWindow::TouchScreen()
{
    // Made on first use and then kept, so all touches come from the same device.
    if (!touchScreen)
        touchScreen.reset(QTest::createTouchDevice());
    return touchScreen.get();
}

void SteppedWindow::Type(QPoint point, const QString& text)
{
    // The tap gives the field the focus; select all and backspace then empty it, so the text
    // replaces what was there.
    Hold(point, 0);
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    // Goes by whole code points, so a character outside the basic plane arrives as one key press
    // and not as two halves.
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, window.get(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    pass(settleSeconds);
}

void SteppedWindow::Scroll(const QString& list, double pixels)
{
    QQuickItem& view = *Find(list).item;
    if (!view.inherits("QQuickFlickable"))
        throw Failure(QString("\"%1\" does not scroll").arg(list));
    // A list view may move its origin away from 0 as it estimates the height of its rows, so the
    // limits start from there.
    const double top = view.property("originY").toDouble();
    const double range = std::max(view.property("contentHeight").toDouble() - view.height(), 0.0);
    // With origin 0, a content height of 1000 and a view of 400 the range is 600: 200 pixels on
    // from 500 stop at 600. Content shorter than the view has a range of 0 and stays at the top.
    view.setProperty("contentY", std::clamp(view.property("contentY").toDouble() + pixels, top, top + range));
    pass(settleSeconds);
}
}

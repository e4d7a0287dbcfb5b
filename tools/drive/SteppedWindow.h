#pragma once

#include "drive/Inspector.h"
#include "ui/window/GameWindow.h"

#include <QAnimationDriver>
#include <QPointingDevice>
#include <QVariantAnimation>

namespace tools
{
/// Makes QML's animations and timers follow game time. A process has one, made before any window.
class SteppedAnimations : private QAnimationDriver
{
public:
    SteppedAnimations();

    void Advance(double seconds);

private:
    qint64 elapsed() const override { return qRound64(time * 1000); }

    double time = 0;
    // Qt ignores its driver while only timers are running.
    QVariantAnimation endless;
};

/// The game's window off screen, with a finger and a keyboard. Time passes only through `pass`.
class SteppedWindow
{
public:
    /// Runs the game for that many seconds.
    using PassTime = std::function<void(double seconds)>;

    SteppedWindow(std::unique_ptr<ui::GameWindow> window, PassTime pass);

    /// Brings layouts and pixels up to date.
    void Draw();
    /// While this is off, `Draw` only lays the items out, which is many times faster.
    void SetPainting(bool isOn) { paintGate.isOpen = isOn; }
    std::vector<SeenItem> Look();

    /// The topmost item of that name, or else with that text. Throws if there is none.
    SeenItem Find(const QString& nameOrText);
    /// Where a finger reaches it. Throws if none can.
    QPoint Reach(const QString& nameOrText);

    /// Each of these lets a quarter of a second pass afterwards, in which a panel that it opened has settled.
    void Hold(QPoint point, double seconds);
    void Drag(QPoint from, QPoint to);
    /// Like `Drag`, but on a touch screen.
    void Swipe(QPoint from, QPoint to);
    /// Holds one point with a finger for that long, and meanwhile taps another with a second.
    void HoldAndTap(QPoint held, double seconds, QPoint tapped);
    /// Throws if it takes longer than a walk through any map.
    void HoldUntil(QPoint point, const std::function<bool()>& isDone);
    void Type(QPoint point, const QString& text);
    /// Moves a list by that many pixels, as far as it goes.
    void Scroll(const QString& list, double pixels);

    ui::GameWindow& Window() { return *window; }

    /// Without it the world keeps its last picture, and only what has changed on the screens is painted anew.
    bool drawsStage = true;

    /// Looking takes time that is not the game's; whoever measures that hears here when it is over.
    engine::Event<> onLooked;

private:
    QPointingDevice* TouchScreen();

    /// Keeps Qt's own requests for a frame from the window.
    struct PaintGate : QObject
    {
        bool eventFilter(QObject*, QEvent* event) override { return !isOpen && event->type() == QEvent::UpdateRequest; }

        bool isOpen = true;
    };

    PaintGate paintGate;
    std::unique_ptr<ui::GameWindow> window;
    PassTime pass;
    std::unique_ptr<QPointingDevice> touchScreen;
};
}

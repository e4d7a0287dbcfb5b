/*
 * Drives the game from Qt's event loop on a Linux desktop. A timer raises each frame with the time
 * measured since the last, and Qt's application signals become the focus and quitting events.
 * Process signals take a detour through an event descriptor, so the quit they ask for runs in the
 * event loop and not inside a signal handler.
 */
#include "platform/DesktopDevice.h"

#include "engine/core/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>

#include <csignal>
#include <sys/eventfd.h>

namespace platform
{
namespace
{
constexpr int normalFrameRate = 60;

// A signal handler may do next to nothing, so it only wakes the event loop through this.
int quitRequests = -1;

QByteArray ReadValue(const QString& path)
{
    // A file that is missing or unreadable gives an empty value, which the caller sees as "not a
    // number" or "no such scope".
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}
}

float ReadBatteryLevel(const QString& folder)
{
    for (const QFileInfo& supply : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        // A wireless mouse has a battery too; its scope is "Device".
        const QString path = supply.filePath();
        bool isNumber = false;
        const float percent = ReadValue(path + "/capacity").toFloat(&isNumber);
        // A supply without a scope file passes, since an empty value differs from "Device". A
        // capacity of 57 gives 0.57, and 103 is held to 1.
        if (isNumber && ReadValue(path + "/type") == "Battery" && ReadValue(path + "/scope") != "Device")
            return std::clamp(percent / 100, 0.0f, 1.0f);
    }
    return 1;
}

DesktopDevice::DesktopDevice()
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout(
        [this]
        {
            const auto seconds = static_cast<float>(sinceLastFrame.nsecsElapsed()) / 1e9f;
            sinceLastFrame.start();
            onFrame.Raise(seconds);
        });
    // The clock has to run before the first timeout, which reads the elapsed time from it.
    sinceLastFrame.start();
    DesktopDevice::SetTargetFrameRate(normalFrameRate);

    // `timer` is the context object of these connections, so they end when it is destroyed and
    // cannot call into a device that is gone.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &timer,
                     [this](Qt::ApplicationState state)
                     { engine::RunGuarded([&] { onFocusChanged.Raise(state == Qt::ApplicationActive); }); });
    QObject::connect(qApp, &QGuiApplication::aboutToQuit, &timer,
                     [this] { engine::RunGuarded([this] { onQuitting.Raise(); }); });

    // The descriptor has to exist before the handlers below are installed, because they write to
    // it.
    quitRequests = eventfd(0, EFD_CLOEXEC);
    signalNotifier.setSocket(quitRequests);
    signalNotifier.setEnabled(true);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &timer, [this] { Quit(); });
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, [](int) { eventfd_write(quitRequests, 1); }); // NOLINT(bugprone-signal-handler): a write
}

void DesktopDevice::SetTargetFrameRate(int framesPerSecond)
{
    // The interval is in whole milliseconds: 60 frames give 16 ms, so slightly more than 60 ticks
    // a second. The rate must be above zero, as it is the divisor. Calling this again restarts the
    // timer with the new interval.
    timer.start(1000 / framesPerSecond);
}

void DesktopDevice::KeepScreenAwake()
{
    // The desktop lifts this by itself when the process ends. One that has no such service just lets the screen sleep.
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage request = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    request.setArguments({QString("Tomewalker"), QString("The hero is hunting")});
    QDBusConnection::sessionBus().send(request);
}

void DesktopDevice::OpenURL(const std::string& url)
{
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
        engine::LogWarning("Cannot open {}", url);
}

void DesktopDevice::Quit()
{
    // Ends the event loop, not the process, so `aboutToQuit` still fires and `onQuitting` is
    // raised.
    QCoreApplication::exit();
}
}

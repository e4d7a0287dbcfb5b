#pragma once

#include "shell/Device.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

namespace platform
{
/// The charge of the first battery that Linux lists in `folder`, from 0 to 1, or 1 if there is none.
float ReadBatteryLevel(const QString& folder = "/sys/class/power_supply");

/// A desktop computer. It ticks at the target frame rate from a timer, so the game goes on behind other windows, and it
/// turns SIGTERM, SIGINT and SIGHUP into an orderly quit. A process has one.
class DesktopDevice : public shell::Device
{
public:
    DesktopDevice();

    void SetTargetFrameRate(int framesPerSecond) override;
    void KeepScreenAwake() override;
    float BatteryLevel() const override { return ReadBatteryLevel(); }
    void OpenURL(const std::string& url) override;
    void Quit() override;

    /// With the seconds since the last.
    engine::Event<float> onFrame;

private:
    QTimer timer;
    QElapsedTimer sinceLastFrame;
    QSocketNotifier signalNotifier{QSocketNotifier::Read};
};
}

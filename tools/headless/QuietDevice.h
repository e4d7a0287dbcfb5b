/*
 * Turns requests to the device into plain fields that can be read afterwards: the latest frame
 * rate, the opened links in order, and flags that no method clears again.
 */
#pragma once

#include "shell/Device.h"

namespace tools
{
/// A device that only notes what it is asked to do.
struct QuietDevice : shell::Device
{
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void KeepScreenAwake() override { isKeptAwake = true; }
    float BatteryLevel() const override { return batteryLevel; }
    void OpenURL(const std::string& url) override { openedLinks.push_back(url); }
    void Quit() override { hasQuit = true; }

    int frameRate = 60;
    bool isKeptAwake = false;
    float batteryLevel = 1;
    std::vector<std::string> openedLinks;
    bool hasQuit = false;
};
}

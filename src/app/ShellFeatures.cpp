/*
 * Sets up the ads from the build settings and saves the analytics whenever the game may be about
 * to stop.
 */
#include "app/ShellFeatures.h"

#include "app/BuildSettings.h"
#include "shell/Device.h"

namespace app
{
namespace
{
shell::AdSettings AdSettingsOfBuild(const Core& core)
{
    // The test environment is asked for while the floor is being built, so sign-in must have
    // settled it by then.
    shell::AdSettings settings{.testAdUnit = std::string(build::testAdUnit),
                               .realAdUnit = std::string(build::realAdUnit),
                               .testDeviceIds = {"emulator"},
                               .consentTestDeviceId = std::string(build::consentTestDevice),
                               .isTestEnvironment = core.signIn.IsTestEnvironment()};
    // Added only when set, so that no empty id joins the list.
    if (!build::adTestDevice.empty())
        settings.testDeviceIds.emplace_back(build::adTestDevice);
    return settings;
}
}

ShellFeatures::ShellFeatures(Core& core)
    : core(core), adsController(core.loop, adService, AdSettingsOfBuild(core)),
      rewardedAd(core.loop, core.stats, adService, AdSettingsOfBuild(core))
{
    owner.Listen(core.ports.device.onQuitting, [this] { analytics.SaveLocally(); });
    owner.Listen(core.ports.device.onFocusChanged,
                 [this](bool hasFocus)
                 {
                     // Gaining focus raises the same event, but only losing it calls for a save.
                     if (!hasFocus)
                         analytics.SaveLocally();
                 });
}
}

#include "app/ShellFeatures.h"

#include "app/BuildSettings.h"
#include "shell/Device.h"

namespace app
{
namespace
{
shell::AdSettings AdSettingsOfBuild()
{
    shell::AdSettings settings{.testAdUnit = std::string(build::testAdUnit),
                               .realAdUnit = std::string(build::realAdUnit),
                               .testDeviceIds = {"emulator"},
                               .consentTestDeviceId = std::string(build::consentTestDevice),
                               .isTestEnvironment = build::environment != "prod"};
    if (!build::adTestDevice.empty())
        settings.testDeviceIds.emplace_back(build::adTestDevice);
    return settings;
}
}

ShellFeatures::ShellFeatures(Core& core)
    : core(core), adsController(core.loop, adService, AdSettingsOfBuild()),
      rewardedAd(core.loop, core.stats, adService, AdSettingsOfBuild())
{
    owner.Listen(core.ports.device.onQuitting, [this] { analytics.SaveLocally(); });
    owner.Listen(core.ports.device.onFocusChanged,
                 [this](bool hasFocus)
                 {
                     if (!hasFocus)
                         analytics.SaveLocally();
                 });
}
}

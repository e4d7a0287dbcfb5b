/*
 * Builds the services that the higher floors share, and bundles the common ones into one context.
 */
#pragma once

#include "app/Core.h"
#include "platform/ads/LocalAdService.h"
#include "shell/Context.h"
#include "shell/ads/MyGoogleAdsController.h"
#include "shell/ads/MyRewardedAd.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/rewards/RewardMessages.h"
#include "shell/sound/BackgroundSoundManager.h"

namespace app
{
/// The shell floor of the game scene.
struct ShellFeatures
{
    explicit ShellFeatures(Core& core);

    Core& core;
    shell::SoundManager sound{core.loop, core.ports.audio, core.stats};
    shell::BackgroundSoundManager music{core.ports.audio, core.stats};
    shell::UIManager ui{core.loop, core.stats, sound, core.gameRoot};
    // Takes `sound` and `ui`, so it must stay below both.
    shell::Context context{core.loop,  core.random,   core.stage, core.stats, core.api,
                           core.clock, core.gameRoot, sound,      ui};
    shell::AnalyticsManager analytics{core.loop, core.stats, core.api, core.ports.folder, core.cipher, core.server};
    platform::LocalAdService adService{core.loop, core.gameRoot, core.ports.folder};
    // This and `rewardedAd` are set in the constructor's initializer list, yet still built in
    // declared order, after the ad service they take.
    shell::MyGoogleAdsController adsController;
    shell::MyRewardedAd rewardedAd;
    shell::RewardMessages rewardMessages{core.gameRoot, core.stats, sound};
    // Declared last and so destroyed first, before the analytics that its listeners use.
    engine::Owner owner{core.loop};
};
}

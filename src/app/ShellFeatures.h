#pragma once

#include "app/Core.h"
#include "shell/Context.h"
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
    shell::Context context{core.loop,  core.random,   core.stage, core.stats, core.api,
                           core.clock, core.gameRoot, sound,      ui};
};
}

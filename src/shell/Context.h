#pragma once

#include "engine/core/Owner.h"
#include "shell/hud/UIManager.h"
#include "shell/sound/SoundManager.h"
#include "state/hub/StatsManager.h"

namespace engine
{
class Stage;
}

namespace net
{
class API;
class CurrentTime;
}

namespace shell
{
/// The services that nearly every feature of the game scene needs. Any other collaborator is passed by name, so that a
/// constructor shows what its feature really depends on.
struct Context
{
    engine::Loop& loop;
    engine::Random& random;
    engine::Stage& stage;
    state::StatsManager& stats;
    const net::API& api;
    const net::CurrentTime& clock;
    /// The parent of every screen's top panel.
    Widget& root;
    SoundManager& sound;
    UIManager& ui;
};
}

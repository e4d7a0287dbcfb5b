#pragma once

#include "engine/core/Owner.h"
#include "engine/stage/Actors.h"
#include "shell/Context.h"

namespace world
{
class Hero;
class PlayerMovement;

/// The glimmer that goes with the hero, and the dust that his feet leave behind.
class ShineParticleFollow
{
public:
    ShineParticleFollow(shell::Context& context, const Hero& hero, const PlayerMovement& playerMovement);

private:
    engine::Emitter shine;
    engine::Owner owner;
};
}

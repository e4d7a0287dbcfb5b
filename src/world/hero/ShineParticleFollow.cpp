#include "world/hero/ShineParticleFollow.h"

#include "engine/stage/Stage.h"
#include "world/hero/Hero.h"
#include "world/hero/PlayerMovement.h"

namespace world
{
namespace
{
constexpr float shineLag = 0.2f;
constexpr float dustInterval = 0.2f;
}

ShineParticleFollow::ShineParticleFollow(shell::Context& context, const Hero& hero,
                                         const PlayerMovement& playerMovement)
    : shine(context.stage, hero.body, engine::Layer::Behind, "shine"), owner(context.loop)
{
    // An offset is mirrored and scaled with the body, while the shine lags to the left whichever way he walks.
    owner.On(engine::Phase::Update, [this, &hero, &playerMovement](float)
             { shine.offset.x = playerMovement.getIsMoving() ? -shineLag * hero.body.facing / hero.body.scale : 0; });
    owner.Every(dustInterval,
                [&context, &hero, &playerMovement]
                {
                    if (playerMovement.getIsMoving())
                        context.stage.Play("run-dust", hero.body.position - engine::Vec2{hero.body.facing / 2, 0});
                });
}
}

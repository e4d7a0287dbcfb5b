/*
 * Enters actors in the stage's list for as long as they live, and works out where they are drawn
 * between two physics steps.
 */
#include "engine/stage/Actors.h"

#include "engine/stage/Stage.h"

namespace engine
{
Actor::Actor(Stage& stage, const Body& body, Layer layer)
    : body(body), layer(layer), stage(stage), birthTime(stage.Time()), travelledBeforeStep(body.travelledX)
{
    stage.actors.push_back(this);
}

// Leaves a null, so that the other entries keep their places.
Actor::~Actor()
{
    *std::ranges::find(stage.actors, this) = nullptr;
}

Vec2 Actor::DrawnPosition() const
{
    // How far to draw behind the body: with 2 units travelled since `travelledBeforeStep` and a
    // step fraction of 0.25, it is 1.5.
    const float lag = static_cast<float>(body.travelledX - travelledBeforeStep) * (1 - stage.loop.StepFraction());
    const Vec2 anchor{body.position.x - lag, isGrounded ? groundLevel : body.position.y};
    return anchor + Vec2{offset.x * body.facing, offset.y} * body.scale;
}

double Actor::Age() const
{
    return stage.Time() - birthTime;
}

// `outfit` is composed from the animator's skeleton, so `animator` must stay declared before it.
Figure::Figure(Stage& stage, const Body& body, Layer layer, const Look& look)
    : Actor(stage, body, layer), animator(stage.library.GetSkeleton(look.skeleton)),
      outfit(animator.skeleton.Compose(look.skins))
{
}

float Figure::Height() const
{
    return animator.skeleton.height / pixelsPerUnit;
}

void Figure::Animate(float seconds)
{
    // Counts apart from the animator's time scale.
    flashLeft = std::max(flashLeft - seconds, 0.0f);
    animator.Advance(seconds);
}

Prop::Prop(Stage& stage, const Body& body, Layer layer, std::string art)
    : Actor(stage, body, layer), art(std::move(art))
{
}

Emitter::Emitter(Stage& stage, const Body& body, Layer layer, std::string_view effectName)
    : Actor(stage, body, layer), effect(stage.library.GetEffect(effectName))
{
}
}

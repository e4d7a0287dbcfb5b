/*
 * Keeps the camera, actors, bursts and texts in step with the loop, and works out where they are
 * at the moment of drawing. BeginStep notes how far the camera and actors have travelled; the
 * drawn positions then hold back the part of the step that has not yet elapsed. Animate advances
 * the actors and drops bursts and texts that have run out. Actors enter themselves in the stage's
 * list and leave a null when destroyed, so the stage must outlive them.
 */
#include "engine/stage/Stage.h"

#include "engine/core/Log.h"

namespace engine
{
namespace
{
constexpr float textRise = 2.1f;
constexpr float pushSpeed = 22;
constexpr float textColumnWidth = 2.2f;
constexpr int tallestTextStack = 4;
}

Vec2 Stage::FloatingText::PositionAt(double time) const
{
    const float progress = std::min(static_cast<float>(time - startTime) / lifeSeconds, 1.0f);
    // It leaps up and then lingers, so that it is clear of the heads by the time the hero steps into its place.
    const float rest = (1 - progress) * (1 - progress);
    // The rise is 1 - (1 - progress)^4: at half its life a text has climbed 0.9375 of 2.1 units,
    // about 1.97. The origin already includes any push, so the part still to glide is taken off.
    return origin + Vec2{drift, textRise} * (1 - rest * rest) - Vec2{0, PushLeft(time)};
}

float Stage::FloatingText::PushLeft(double time) const
{
    // Decays exponentially: 0.1 seconds after the push, e^-2.2 or about 11% of it is left.
    return push * std::exp(-pushSpeed * static_cast<float>(time - pushTime));
}

Stage::Stage(Loop& loop, const Content& content) : library(content), loop(loop), owner(loop)
{
    owner.On(Phase::FixedUpdate, [this](float) { BeginStep(); });
    owner.On(Phase::Animation, [this](float seconds) { Animate(seconds); });
}

void Stage::Play(std::string_view effectName, Vec2 position, EffectOptions options)
{
    // The pointer stays good because the library's map neither moves nor drops its entries. The
    // counter gives each burst a seed of its own.
    bursts.push_back({&library.GetEffect(effectName), options, position, Time(), ++burstCount});
}

void Stage::Float(std::string text, const TextStyle& style, Vec2 position, float drift)
{
    float below = position.y;
    int belowSize = style.size;
    int stacked = 1;
    // Goes from the newest text to the oldest, each making room for the one below it. Erasing at
    // `i` shifts only texts already visited.
    for (std::size_t i = texts.size(); i-- > 0;)
    {
        FloatingText& earlier = texts[i];
        if (std::abs(earlier.origin.x + earlier.drift - position.x - drift) > textColumnWidth)
            continue;
        // The new text is counted too, so at most three earlier ones stay in its column.
        if (++stacked > tallestTextStack)
        {
            texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // All texts rise equally far, so those that start apart end apart.
        const float height = earlier.origin.y;
        // Two texts of size 36 need 0.55 * 72 / 51.4, about 0.77 units. Over a new text at 0, one
        // at 0.2 moves up to 0.77, while one at 3 stays.
        const float lowest = below + 0.55f * static_cast<float>(belowSize + earlier.style.size) / pixelsPerUnit;
        below = std::max(height, lowest);
        belowSize = earlier.style.size;
        earlier.origin.y = below;
        // Adds the jump to what is left of the last glide, so the text goes on from where it is
        // drawn now. PushLeft needs the old pushTime, which is therefore replaced afterwards.
        earlier.push = earlier.PushLeft(Time()) + below - height;
        earlier.pushTime = Time();
    }
    texts.push_back({std::move(text), style, position, drift, Time()});
}

void Stage::SetBackdrop(Backdrop next)
{
    backdrop = std::move(next);
    bursts.clear();
    texts.clear();
}

Vec2 Stage::DrawnCamera() const
{
    const Vec2 step{static_cast<float>(camera.travelledX - cameraBeforeStep.travelledX),
                    static_cast<float>(camera.travelledY - cameraBeforeStep.travelledY)};
    // At a step fraction of 0.25 the camera is drawn three quarters of its last step behind.
    return camera.position - step * (1 - loop.StepFraction());
}

std::vector<const Actor*> Stage::VisibleActors() const
{
    std::vector<const Actor*> visible;
    for (const Actor* actor : actors)
        if (actor != nullptr && actor->isVisible && actor->body.isActive)
            visible.push_back(actor);
    // Stable, so actors of one layer keep the order in which they were made.
    std::ranges::stable_sort(visible, {}, &Actor::layer);
    return visible;
}

void Stage::BeginStep()
{
    cameraBeforeStep = camera;
    for (Actor* actor : actors)
        if (actor != nullptr)
            actor->travelledBeforeStep = actor->body.travelledX;
}

void Stage::Animate(float seconds)
{
    std::erase(actors, nullptr);
    // Indices and a fixed count, because animating may add actors, which can reallocate the
    // vector. Those added wait for the next frame.
    for (std::size_t i = 0, count = actors.size(); i < count; ++i)
        if (actors[i] != nullptr)
            RunGuarded([&] { actors[i]->Animate(seconds); });

    const double now = Time();
    std::erase_if(bursts, [now](const Burst& burst) { return now - burst.startTime > burst.effect->Duration(); });
    std::erase_if(texts, [now](const FloatingText& text) { return now - text.startTime > FloatingText::lifeSeconds; });
}

// The actors and their stage reach into each other, so they are implemented together.

Actor::Actor(Stage& stage, const Body& body, Layer layer)
    : body(body), layer(layer), stage(stage), birthTime(stage.Time()), travelledBeforeStep(body.travelledX)
{
    // The body's distance is noted at construction, so a new actor has no lag before its first
    // step begins.
    stage.actors.push_back(this);
}

Actor::~Actor()
{
    *std::ranges::find(stage.actors, this) = nullptr;
}

Vec2 Actor::DrawnPosition() const
{
    // Only sideways movement is smoothed; the height is the body's own, or the ground's for a
    // grounded actor.
    const float lag = static_cast<float>(body.travelledX - travelledBeforeStep) * (1 - stage.loop.StepFraction());
    const Vec2 anchor{body.position.x - lag, isGrounded ? groundLevel : body.position.y};
    return anchor + Vec2{offset.x * body.facing, offset.y} * body.scale;
}

double Actor::Age() const
{
    return stage.Time() - birthTime;
}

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
    // Counted down before advancing, since an animation event may destroy this actor.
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

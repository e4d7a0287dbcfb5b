#pragma once

#include "engine/core/Owner.h"
#include "engine/stage/Actors.h"
#include "engine/stage/Library.h"

namespace engine
{
/// The camera sees 14 units from top to bottom, and drawings are made for a screen on which those are 720 pixels.
inline constexpr float viewHeight = 14;
inline constexpr float pixelsPerUnit = 720 / viewHeight;
inline constexpr float cameraHeight = -0.85f;
inline constexpr float groundLevel = -4.8f;

/// A landscape of `content/landscapes` and one of its moods.
struct Backdrop
{
    std::string landscape;
    std::string mood = "day";

    friend bool operator==(const Backdrop&, const Backdrop&) = default;
};

/// What the rules say is to be seen in the world: a backdrop, a camera, the actors, and short-lived bursts and texts.
/// It draws nothing itself, so the game runs the same whether or not a window looks at it.
class Stage
{
public:
    struct Burst
    {
        const Effect* effect;
        EffectOptions options;
        Vec2 position;
        double startTime;
        std::uint64_t seed;
    };

    /// A text that pops up, rises and fades.
    struct FloatingText
    {
        static constexpr float lifeSeconds = 0.95f;

        Vec2 PositionAt(double time) const;
        float PushLeft(double time) const;

        std::string text;
        TextStyle style;
        Vec2 origin;
        /// How far it moves sideways over its life, in units.
        float drift;
        double startTime;
        /// How far its origin was last moved up for a newer text, and when. It glides after it.
        float push = 0;
        double pushTime = 0;
    };

    /// Make the stage before anything that moves a body, so that it sees each physics step begin.
    Stage(Loop& loop, const Content& content);

    void Play(std::string_view effectName, Vec2 position, EffectOptions options = {});

    /// Earlier texts nearby move up to make room.
    void Float(std::string text, const TextStyle& style, Vec2 position, float drift = 0);

    /// Changes the backdrop and drops the bursts and texts of the old one.
    void SetBackdrop(Backdrop next);

    const Backdrop& GetBackdrop() const { return backdrop; }
    Vec2 DrawnCamera() const;
    double Time() const { return loop.Time(); }

    /// The visible actors in drawing order.
    std::vector<const Actor*> VisibleActors() const;
    const std::vector<Burst>& Bursts() const { return bursts; }
    const std::vector<FloatingText>& FloatingTexts() const { return texts; }

    Library library;
    Body camera{.position = {0, cameraHeight}};
    /// Cleared while something opaque covers the world, so that the window can stop drawing it.
    bool isShown = true;

private:
    friend class Actor;

    void BeginStep();
    void Animate(float seconds);

    Loop& loop;
    Backdrop backdrop;
    Body cameraBeforeStep;
    // An animation event may destroy an actor, so a removed one leaves a null until the next frame.
    std::vector<Actor*> actors;
    std::vector<Burst> bursts;
    std::vector<FloatingText> texts;
    std::uint64_t burstCount = 0;
    Owner owner;
};
}

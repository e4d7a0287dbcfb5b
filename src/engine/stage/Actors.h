#pragma once

#include "engine/physics/Body.h"
#include "engine/skeleton/Animator.h"
#include "engine/stage/Effect.h"

/// The things that stand on the `Stage`. An object of the world holds them as members, next to the `Body` they follow;
/// each is drawn for as long as it lives.
namespace engine
{
class Stage;
class Figure;
class Prop;
class Emitter;
class Meter;
class Caption;

/// The drawing order, back to front. Within a layer, later actors cover earlier ones.
enum class Layer
{
    Scenery,
    Buildings,
    Pickups,
    Behind,
    Pets,
    Enemies,
    Hero,
    Effects,
    Overlay
};

class ActorVisitor
{
public:
    virtual ~ActorVisitor() = default;
    virtual void Visit(const Figure& figure) = 0;
    virtual void Visit(const Prop& prop) = 0;
    virtual void Visit(const Emitter& emitter) = 0;
    virtual void Visit(const Meter& meter) = 0;
    virtual void Visit(const Caption& caption) = 0;
};

class Actor
{
public:
    virtual ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    virtual void Accept(ActorVisitor& visitor) const = 0;

    /// Where it is drawn in this frame.
    Vec2 DrawnPosition() const;

    /// Game time since it was made.
    double Age() const;

    const Body& body;
    const Layer layer;

    /// From the body, in units, mirrored and scaled with it.
    Vec2 offset;
    /// A grounded actor's offset counts from the ground, at whatever height its body is.
    bool isGrounded = true;
    bool isVisible = true;
    float scale = 1;
    float opacity = 1;

protected:
    Actor(Stage& stage, const Body& body, Layer layer);

    Stage& stage;

private:
    friend class Stage;

    virtual void Animate(float /*seconds*/) {}

    double birthTime;
    double travelledBeforeStep;
};

/// A skeleton and the skins that it wears.
struct Look
{
    std::string skeleton;
    std::vector<std::string> skins;

    friend bool operator==(const Look&, const Look&) = default;
};

/// An animated figure with its contact shadow. It looks the way its body faces.
class Figure final : public Actor
{
public:
    static constexpr float flashSeconds = 0.16f;

    Figure(Stage& stage, const Body& body, Layer layer, const Look& look);

    void Wear(std::span<const std::string> skins) { outfit = animator.skeleton.Compose(skins); }

    /// Flashes and recoils as if struck, whatever clip is playing.
    void Flash() { flashLeft = flashSeconds; }

    /// From the ground to the top of its head, in units, before any scale.
    float Height() const;

    void Accept(ActorVisitor& visitor) const override { visitor.Visit(*this); }

    Animator animator;
    Outfit outfit;
    float flashLeft = 0;

private:
    void Animate(float seconds) override;
};

/// One drawing.
class Prop final : public Actor
{
public:
    Prop(Stage& stage, const Body& body, Layer layer, std::string art);

    void Accept(ActorVisitor& visitor) const override { visitor.Visit(*this); }

    std::string art;
    /// How far it floats up and down, in units.
    float bob = 0;
};

/// A particle effect that never ends.
class Emitter final : public Actor
{
public:
    Emitter(Stage& stage, const Body& body, Layer layer, std::string_view effectName);

    void Accept(ActorVisitor& visitor) const override { visitor.Visit(*this); }

    const Effect& effect;
    EffectOptions options;
};

/// A small bar, such as an enemy's health.
class Meter final : public Actor
{
public:
    Meter(Stage& stage, const Body& body, Color color) : Actor(stage, body, Layer::Overlay), color(color) {}

    void Accept(ActorVisitor& visitor) const override { visitor.Visit(*this); }

    Color color;
    /// From 0 to 1.
    float value = 1;
    /// In units.
    float width = 1.25f;
};

struct TextStyle
{
    /// In pixels at 1280x720.
    int size = 30;
    Color color;
    /// The drawing that `<sprite=0>` stands for.
    std::string icon;
};

/// A line of outlined markup, centred on its position.
class Caption final : public Actor
{
public:
    Caption(Stage& stage, const Body& body, TextStyle style)
        : Actor(stage, body, Layer::Overlay), style(std::move(style))
    {
    }

    void Accept(ActorVisitor& visitor) const override { visitor.Visit(*this); }

    TextStyle style;
    std::string text;
};
}

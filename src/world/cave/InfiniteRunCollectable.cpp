/*
 * Shows a gem and lets the hero pick it up. The prop and the trigger share one body, and the
 * trigger's entry event leads to Collect, which plays the effects and then reports through
 * onCollected.
 */
#include "world/cave/InfiniteRunCollectable.h"

#include "engine/stage/Stage.h"

namespace world
{
namespace
{
struct GemLook
{
    const char* art;
    engine::Color sparkle;
};

// Indexed by the collectable's type, so the order must follow that enum.
constexpr std::array<GemLook, 2> looks{{{"icons/gem-green", {0x8CF58A}}, {"icons/gem-purple", {0xD9A2FF}}}};
constexpr float height = -4;
}

InfiniteRunCollectable::InfiniteRunCollectable(shell::Context& context, Tags& tags,
                                               shell::InfiniteRunCollectableType type, float x)
    : context(context), type(type), body{.position = {x, height}},
      prop(context.stage, body, engine::Layer::Pickups, looks.at(engine::Index(type)).art),
      trigger(tags.player, body, {-0.4f, 0.4f}, {.onEnter = [this](Hero&) { Collect(); }})
{
    prop.isGrounded = false;
    prop.scale = 0.95f;
    prop.bob = 0.1f;
}

void InfiniteRunCollectable::Collect()
{
    body.isActive = false;
    context.sound.PlayInfiniteRunCollectableSound(type);
    context.stage.Play("gem-collected", body.position, {.color = looks.at(engine::Index(type)).sparkle});
    // Stays last: the track's subscriber destroys this gem, so nothing here may use it afterwards.
    onCollected.Raise();
}
}

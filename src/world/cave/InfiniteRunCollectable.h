#pragma once

#include "engine/stage/Actors.h"
#include "shell/Context.h"
#include "world/Tags.h"

namespace world
{
/// A gem on the cave's floor, which the hero takes by walking into it.
class InfiniteRunCollectable
{
public:
    InfiniteRunCollectable(shell::Context& context, Tags& tags, shell::InfiniteRunCollectableType type, float x);

    engine::Event<> onCollected;

private:
    void Collect();

    shell::Context& context;
    shell::InfiniteRunCollectableType type;
    engine::Body body;
    engine::Prop prop;
    engine::Trigger<Hero> trigger;
};
}

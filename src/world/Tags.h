#pragma once

#include "engine/physics/Triggers.h"

namespace world
{
class Enemy;
class Hero;

/// What can be touched in the world.
struct Tags
{
    explicit Tags(engine::Loop& loop) : enemy(loop), player(loop) {}

    engine::Tag<Enemy> enemy;
    engine::Tag<Hero> player;
};
}

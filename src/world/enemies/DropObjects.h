#pragma once

#include "engine/core/Math.h"

namespace engine
{
class Stage;
}

namespace world
{
/// The kinds of reward that rise from a slain enemy.
enum class DropObjects
{
    coin,
    gem,
    exp,
    egg,
    stone1,
    stone2,
    stone3,
    stone4,
    stone5,
    chest1,
    chest2,
    chest3,
    buildingStone,
    soulStone,
    enhancementStone
};

void InstantiateDropObjects(engine::Stage& stage, engine::Vec2 enemyPosition, DropObjects kind, double amount);
}

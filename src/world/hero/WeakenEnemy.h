#pragma once

#include "shell/Context.h"
#include "world/Tags.h"

namespace world
{
class PlayerAttack;

/// The stretch ahead of the hero in which his weaken skill takes hold.
class WeakenEnemy
{
public:
    WeakenEnemy(shell::Context& context, Tags& tags, const Hero& hero, PlayerAttack& playerAttack);

    int GetEnemyCount() const { return static_cast<int>(area.Inside().size()); }

private:
    void WeakenUsedObject();

    engine::Stage& stage;
    const Hero& hero;
    engine::Trigger<Enemy> area;
    engine::Owner owner;
};
}

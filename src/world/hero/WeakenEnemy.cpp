/*
 * Answers the weaken skill's event by playing its effect ahead of the hero and debuffing the
 * enemies that are inside the trigger area at that moment.
 */
#include "world/hero/WeakenEnemy.h"

#include "engine/stage/Stage.h"
#include "world/enemies/Enemy.h"
#include "world/hero/Hero.h"
#include "world/hero/PlayerAttack.h"

namespace world
{
namespace
{
// Together with halfWidth this gives the area a span from 1 to 19.
constexpr float distanceAhead = 10;
constexpr float halfWidth = 9;
}

WeakenEnemy::WeakenEnemy(shell::Context& context, Tags& tags, const Hero& hero, PlayerAttack& playerAttack)
    : stage(context.stage), hero(hero),
      area(tags.enemy, hero.body, {distanceAhead - halfWidth, distanceAhead + halfWidth}), owner(context.loop)
{
    owner.Listen(playerAttack.onWeakenSkillUsedEvent, [this] { WeakenUsedObject(); });
}

void WeakenEnemy::WeakenUsedObject()
{
    stage.Play("weaken-area", hero.body.position + engine::Vec2{distanceAhead * hero.body.facing, 0});
    // Enemies that are still weakened are passed over, so using the skill again does not debuff
    // them a second time.
    for (Enemy* enemy : area.Inside())
        if (!enemy->IsEnemyWeakened())
            enemy->OnDebuffedFromSkill();
}
}

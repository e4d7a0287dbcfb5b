/*
 * Moves the hero along x in fixed steps. The Move calls only set a direction, and the fixed update
 * acts on it: it drops the direction when he may not walk, takes a step when he may, and brings
 * back the idle animation when nobody has asked him to go. Each walking step passes through
 * MapEnds::Clamp, while the base and arena positions are set directly.
 */
#include "world/hero/PlayerMovement.h"

#include "world/hero/CameraFollow.h"
#include "world/hero/CharacterAnimator.h"
#include "world/hero/PlayerAttack.h"
#include "world/hero/PlayerHealth.h"
#include "world/maps/MapEnds.h"

namespace world
{
namespace
{
using enum PlayerAnimations;

constexpr float arenaX = 15;
constexpr double sprintSpeed = 5;
}

PlayerMovement::PlayerMovement(shell::Context& context, Hero& hero, CharacterAnimator& characterAnimator,
                               const PlayerAttack& playerAttack, const PlayerHealth& playerHealth,
                               CameraFollow& cameraFollow, const MapEnds& mapEnds)
    : context(context), hero(hero), characterAnimator(characterAnimator), playerAttack(playerAttack),
      playerHealth(playerHealth), cameraFollow(cameraFollow), mapEnds(mapEnds), owner(context.loop)
{
    owner.On(engine::Phase::FixedUpdate, [this](float seconds) { Movement(seconds); });
}

void PlayerMovement::ReturnToIdle()
{
    direction = 0;
    isMoving = false;
}

void PlayerMovement::SetPositionToBase()
{
    hero.body.position.x = Hero::baseX;
    characterAnimator.Flip(1);
    cameraFollow.SetCameraToBasePosition();
}

void PlayerMovement::SetPositionToArena()
{
    hero.body.position.x = arenaX;
}

// The hero keeps no velocity between steps, so he can never slide on when he is dead, hidden or fighting.
void PlayerMovement::Movement(float seconds)
{
    const PlayerAnimations state = characterAnimator.GetCurrentAnimation();
    // Only an enemy on the side he is heading for blocks him: direction 1 against a result of 1
    // stops him, against -1 he may walk away. The test for 0 keeps a standing hero from counting
    // as blocked when the result is 0 too.
    const bool isBlocked = direction != 0 && direction == playerAttack.isEnemyAtRightSide();
    // This forgets the direction as well, so he does not set off again by himself once the
    // obstacle is gone; Move has to be called anew.
    if (playerHealth.GetIsDead() || !hero.body.isActive || IsSkillAnimation(state) || isBlocked)
        ReturnToIdle();
    else if (direction != 0)
        Walk(seconds);
    else if (state != Idle && !IsPlainAttack(state))
        characterAnimator.ChangeAnimation(Idle);
}

void PlayerMovement::Walk(float seconds)
{
    const double speed = context.stats.GetMoveSpeed().value;
    // At x = 106.95 with speed 4 and a step of 0.02 s he would reach 107.03. A barrier at 107 cuts
    // that to 107, and the body is moved by the remaining 0.05.
    const float goal = mapEnds.Clamp(hero.X() + static_cast<float>(direction * speed) * seconds);
    hero.body.Move({goal - hero.X(), 0});
    characterAnimator.Flip(static_cast<float>(direction));
    isMoving = true;

    const PlayerAnimations state = characterAnimator.GetCurrentAnimation();
    // A running or flying animation is left as it is, so a change of speed in mid-run shows only
    // after another animation has come between.
    if (state != Run && state != Run2 && state != Fly)
        characterAnimator.ChangeAnimation(speed >= Hero::flyingSpeed ? Fly : speed >= sprintSpeed ? Run2 : Run);
}
}

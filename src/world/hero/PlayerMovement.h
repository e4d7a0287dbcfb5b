#pragma once

#include "engine/core/Owner.h"
#include "shell/Context.h"

namespace world
{
class CameraFollow;
class CharacterAnimator;
class Hero;
class MapEnds;
class PlayerAttack;
class PlayerHealth;

/// Walks the hero the way that he is asked to, up to the enemy he fights or the end of the map.
class PlayerMovement
{
public:
    PlayerMovement(shell::Context& context, Hero& hero, CharacterAnimator& characterAnimator,
                   const PlayerAttack& playerAttack, const PlayerHealth& playerHealth, CameraFollow& cameraFollow,
                   const MapEnds& mapEnds);

    void MoveRight() { direction = 1; }
    void MoveLeft() { direction = -1; }
    void Move(bool isRight) { isRight ? MoveRight() : MoveLeft(); }
    void ReturnToIdle();

    void SetPositionToBase();
    void SetPositionToArena();

    bool getIsMoving() const { return isMoving; }

private:
    void Movement(float seconds);
    void Walk(float seconds);

    shell::Context& context;
    Hero& hero;
    CharacterAnimator& characterAnimator;
    const PlayerAttack& playerAttack;
    const PlayerHealth& playerHealth;
    CameraFollow& cameraFollow;
    const MapEnds& mapEnds;
    /// 1 for right, -1 for left, 0 to stand.
    int direction = 0;
    bool isMoving = false;
    engine::Owner owner;
};
}

#pragma once

#include "engine/core/Owner.h"
#include "engine/physics/Body.h"
#include "shell/Context.h"
#include "world/Modes.h"

namespace world
{
class Hero;

/// Keeps the camera ahead of the hero, and shakes it when an enemy falls.
class CameraFollow
{
public:
    /// Where it stands still in the arena.
    static constexpr float arenaMiddle = 20;

    CameraFollow(shell::Context& context, const Modes& modes, const Hero& hero);

    /// Jumps there at once.
    void SetCameraToBasePosition();
    void StartShake(bool isInfiniteRunEnemy);

private:
    void Follow(float seconds);
    engine::Routine CamShakeNum();
    void ShakeCamera();
    /// How far ahead of the hero it looks.
    float GetxPos() const;
    engine::Vec2 Goal() const;

    shell::Context& context;
    const Modes& modes;
    const Hero& hero;
    engine::Body& camera;
    engine::Vec2 velocity;
    bool isShaking = false;
    float shakeMagnitude = 0;
    engine::Owner owner;
};
}

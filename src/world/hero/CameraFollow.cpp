/*
 * Keeps the camera gliding after a point ahead of the hero, on the side he faces and at a constant
 * height. Follow runs in every fixed step and takes its goal from the hero, so nothing else has to
 * push positions in. A shake is only a flag, raised for a short while by a routine, that Follow
 * reads.
 */
#include "world/hero/CameraFollow.h"

#include "engine/stage/Stage.h"
#include "world/hero/Hero.h"

namespace world
{
namespace
{
constexpr float lookAhead = 6;
constexpr float shakeDuration = 0.2f;
constexpr engine::Vec2 arenaView{CameraFollow::arenaMiddle, engine::cameraHeight};
constexpr float runningSmoothTime = 0.5f;
constexpr float flyingSmoothTime = 0.3f;

float GetShakeMagnitude(bool isInfiniteRunEnemy)
{
    return isInfiniteRunEnemy ? 0.15f : 0.1f;
}
}

CameraFollow::CameraFollow(shell::Context& context, const Modes& modes, const Hero& hero)
    : context(context), modes(modes), hero(hero), camera(context.stage.camera), owner(context.loop)
{
    owner.On(engine::Phase::FixedUpdate, [this](float seconds) { Follow(seconds); });
}

void CameraFollow::SetCameraToBasePosition()
{
    camera.position = Goal();
    // The smoothing carries its speed from step to step; left over from the old chase, it would
    // drag the camera off the goal it has just reached.
    velocity = {};
}

void CameraFollow::StartShake(bool isInfiniteRunEnemy)
{
    shakeMagnitude = GetShakeMagnitude(isInfiniteRunEnemy);
    owner.Start(CamShakeNum());
}

engine::Routine CameraFollow::CamShakeNum()
{
    isShaking = true;
    co_await engine::Seconds{shakeDuration};
    isShaking = false;
}

void CameraFollow::Follow(float seconds)
{
    if (modes.isInArenaMap)
    {
        camera.position = arenaView;
        return;
    }
    if (isShaking)
        ShakeCamera();
    // Move speed 29 gives 0.5 s, 30 gives 0.3 s: a flying hero needs a tighter follow.
    const float smoothTime =
        context.stats.GetMoveSpeed().value < Hero::flyingSpeed ? runningSmoothTime : flyingSmoothTime;
    camera.Move(engine::SmoothDamp(camera.position, Goal(), velocity, smoothTime, seconds) - camera.position);
}

void CameraFollow::ShakeCamera()
{
    camera.Move(engine::Vec2{context.random.Range(-1.0f, 1.0f), context.random.Range(-1.0f, 1.0f)} * shakeMagnitude);
}

float CameraFollow::GetxPos() const
{
    return lookAhead * hero.body.facing;
}

engine::Vec2 CameraFollow::Goal() const
{
    // With the hero at x = 20, a facing of 1 gives 26 and -1 gives 14.
    return {hero.X() + GetxPos(), engine::cameraHeight};
}
}

#pragma once

#include "engine/core/Math.h"

namespace engine
{
class Stage;
}

/// The sparks and numbers of a blow, for whoever takes one.
namespace world
{
enum class HitNumber
{
    Plain,
    Critical,
    Skill,
    CriticalSkill,
    Taken,
    CriticalTaken
};

void PlayHitSparks(engine::Stage& stage, engine::Vec2 position, bool isSwordBurning = false);

/// `victim` is the position of the one who is hit; each kind of number has its own height above it.
void ShowHitNumber(engine::Stage& stage, engine::Vec2 victim, HitNumber kind, double amount);
void ShowMiss(engine::Stage& stage, engine::Vec2 victim);

/// The number starts at `position` and drifts away behind a victim that looks towards `facing`.
void ShowArmorNumber(engine::Stage& stage, engine::Vec2 position, float facing, double amount);
}

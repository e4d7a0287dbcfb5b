/*
 * Shows the outcome of a blow on the stage as sparks or floating text. Hits and misses take their
 * look from one table, armor numbers bring their own, and nothing is kept between calls.
 */
#include "world/HitEffects.h"

#include "engine/stage/Stage.h"
#include "engine/text/FormatNumber.h"

namespace world
{
namespace
{
using engine::Color;

struct NumberLook
{
    const char* prefix;
    const char* icon;
    int size;
    Color color;
    // Added to the victim's y, so a victim at y 1 with a rise of 3 gets its text at 4.
    float rise;
};

// The value of `HitNumber` picks the row, so rows must keep the enum's order; a kind placed after
// `CriticalTaken` would index past the end.
constexpr std::array<NumberLook, engine::Index(HitNumber::CriticalTaken) + 1> numberLooks{{
    {"", "", 34, {0xFFFFFF}, 2},
    {"<sprite=0>", "icons/crit", 46, {0xFFD23F}, 2},
    {"<sprite=0>", "icons/skill-hit", 44, Color::FromFractions(1, 0.47451f, 0.92549f), 3},
    {"<sprite=0><sprite=\"crit\" index=0>", "icons/skill-hit", 50, Color::FromFractions(1, 0.145098f, 0.878431f), 3},
    {"", "", 28, Color::FromFractions(1, 0.5019608f, 0.5019608f), 3},
    {"<sprite=0>", "icons/crit", 36, {0xFF4A45}, 3},
}};
}

void PlayHitSparks(engine::Stage& stage, engine::Vec2 position, bool isSwordBurning)
{
    constexpr engine::EffectOptions burning{Color::FromFractions(1, 0.521569f, 0), 5.0f / 3, 2.5f};
    stage.Play("hit", position, isSwordBurning ? burning : engine::EffectOptions{});
}

void ShowHitNumber(engine::Stage& stage, engine::Vec2 victim, HitNumber kind, double amount)
{
    const NumberLook& look = numberLooks[engine::Index(kind)];
    stage.Float(look.prefix + engine::GetNumberFormat(amount), {look.size, look.color, look.icon},
                victim + engine::Vec2{0, look.rise});
}

void ShowMiss(engine::Stage& stage, engine::Vec2 victim)
{
    // A miss borrows the plain hit's size, color and rise, but not its prefix or icon.
    const NumberLook& look = numberLooks[engine::Index(HitNumber::Plain)];
    stage.Float("Miss", {look.size, look.color}, victim + engine::Vec2{0, look.rise});
}

void ShowArmorNumber(engine::Stage& stage, engine::Vec2 position, float facing, double amount)
{
    constexpr float drift = 2.4f;
    // Drifts against `facing`: 1 gives -2.4, while -1 and 0 both give 2.4.
    stage.Float(engine::GetNumberFormat(amount), {26, {0x9BDCFF}}, position, facing > 0 ? -drift : drift);
}
}

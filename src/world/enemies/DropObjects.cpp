/*
 * Floats a reward's icon and amount above a slain enemy. It is display only: the amount is
 * formatted, and no stock changes here.
 */
#include "world/enemies/DropObjects.h"

#include "engine/stage/Stage.h"
#include "engine/text/FormatNumber.h"

namespace world
{
namespace
{
// Indexed by DropObjects and sized by its last enumerator, so icons must follow the enum's order:
// egg, at 3, takes icons/stone-5. A kind added after enhancementStone would make the lookup throw.
constexpr std::array<const char*, engine::Index(DropObjects::enhancementStone) + 1> icons{
    "icons/coin",     "icons/gem",      "icons/exp",      "icons/stone-5",  "icons/stone-0",
    "icons/stone-1",  "icons/stone-2",  "icons/stone-3",  "icons/stone-4",  "icons/stone-9",
    "icons/stone-10", "icons/stone-11", "icons/stone-12", "icons/stone-13", "icons/stone-14"};

engine::Color ColorOf(DropObjects kind)
{
    switch (kind)
    {
    case DropObjects::coin: return {0xFFE066};
    case DropObjects::gem: return {0xFF9AD0};
    case DropObjects::exp: return {0x9BE4FF};
    // Eggs, stones and chests share one colour.
    default: return {0xC6FF8F};
    }
}
}

void InstantiateDropObjects(engine::Stage& stage, engine::Vec2 enemyPosition, DropObjects kind, double amount)
{
    stage.Float("<sprite=0>+" + engine::GetNumberFormat(amount), {26, ColorOf(kind), icons.at(engine::Index(kind))},
                enemyPosition + engine::Vec2{0, 2});
}
}

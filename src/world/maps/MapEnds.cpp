/*
 * Bounds where the hero may stand and raises an event when he reaches either end. The left end is
 * fixed, while SetRightEnd moves the right one or switches it off, and Clamp reads the same body
 * that carries the right triggers.
 */
#include "world/maps/MapEnds.h"

namespace world
{
namespace
{
constexpr float leftMarkerX = 17;
constexpr float fenceDistance = 3;
}

MapEnds::MapEnds(engine::Stage& stage, Tags& tags)
    : left{.position = {leftBarrier, 0}, .facing = -1},
      leftFence(stage, left, engine::Layer::Buildings, "props/map-end"),
      rightFence(stage, right, engine::Layer::Buildings, "props/map-end"),
      leftMarker(tags.player, left, {leftBarrier - leftMarkerX, 0}, {.onEnter = [this](Hero&) { onLeftEnd.Raise(); }}),
      rightMarker(tags.player, right, {}, {.onEnter = [this](Hero&) { onRightEnd.Raise(); }}),
      // A hunt that starts beyond the marker must not push against the barrier for good.
      rightBarrier(tags.player, right, {}, {.onStay = [this](Hero&) { onRightEnd.Raise(); }})
{
    // Offsets are mirrored with the body, and the left one faces -1, so one positive distance sets
    // both fences outside their barriers.
    leftFence.offset.x = rightFence.offset.x = fenceDistance;
    SetRightEnd(ofTownAndModes);
}

void MapEnds::SetRightEnd(std::optional<RightEnd> end)
{
    right.isActive = end.has_value();
    if (!end)
        return;
    right.position.x = end->barrier;
    // The span is relative to the body, which stands at the barrier: the farm's 263 - 280 = -17
    // puts the marker back at 263.
    rightMarker.span = {end->marker - end->barrier, end->marker - end->barrier};
}

float MapEnds::Clamp(float x) const
{
    // On a farm map 300 becomes 280 and 5 becomes 14. With the right end inactive, 300 stays 300.
    return std::max(leftBarrier, right.isActive ? std::min(x, right.position.x) : x);
}
}

#pragma once

#include "engine/stage/Actors.h"
#include "world/Tags.h"

namespace world
{
/// The two ends of the current map. Each has a marker, at which auto hunt turns, and beyond it a barrier that nobody
/// passes.
class MapEnds
{
public:
    struct RightEnd
    {
        float marker;
        float barrier;
    };

    static constexpr float leftBarrier = 14;
    /// The boss stands between the two, so that only the player's own hand leads the hero to it.
    static constexpr RightEnd ofFarm{263, 280};
    static constexpr RightEnd ofTownAndModes{105, 107};

    MapEnds(engine::Stage& stage, Tags& tags);

    /// Without one, the map goes on for ever.
    void SetRightEnd(std::optional<RightEnd> end);
    void ShowLeftFence(bool isShown) { leftFence.isVisible = isShown; }

    /// The nearest place to `x` at which the hero may stand.
    float Clamp(float x) const;

    engine::Event<> onLeftEnd;
    engine::Event<> onRightEnd;

private:
    engine::Body left;
    engine::Body right;
    engine::Prop leftFence;
    engine::Prop rightFence;
    engine::Trigger<Hero> leftMarker;
    engine::Trigger<Hero> rightMarker;
    engine::Trigger<Hero> rightBarrier;
};
}

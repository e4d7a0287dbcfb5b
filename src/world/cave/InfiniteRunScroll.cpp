#include "world/cave/InfiniteRunScroll.h"

#include "engine/stage/Stage.h"

#include <cmath>

namespace world
{
namespace
{
/// One tile lies at `x`, and the others at whole steps from it.
struct TileKind
{
    const char* art;
    float x;
    float step;
};

// Back to front: background, wall, misc, platform.
constexpr std::array<TileKind, 4> tileKinds{{{"props/cave-tile-1", 122.4f, 30.6f},
                                             {"props/cave-tile-2", 120, 25},
                                             {"props/cave-tile-3", 120, 30},
                                             {"props/cave-tile-0", 100, 20}}};
// The tile nearest to the camera and its two neighbours fill the widest screen.
constexpr std::array neighbours{-1.0f, 0.0f, 1.0f};
}

InfiniteRunScroll::InfiniteRunScroll(engine::Loop& loop, engine::Stage& stage) : stage(stage), owner(loop)
{
    owner.On(engine::Phase::LateUpdate, [this](float) { FollowCamera(); });
}

void InfiniteRunScroll::LayTiles()
{
    tiles.clear();
    for (const TileKind& kind : tileKinds)
        for (std::size_t i = 0; i < neighbours.size(); ++i)
            tiles.emplace_back(stage, kind.art);
    FollowCamera();
}

void InfiniteRunScroll::FollowCamera()
{
    if (tiles.empty())
        return;
    auto tile = tiles.begin();
    for (const TileKind& kind : tileKinds)
    {
        const float nearest = std::round((stage.camera.position.x - kind.x) / kind.step);
        for (const float neighbour : neighbours)
            (tile++)->body.position.x = kind.x + (nearest + neighbour) * kind.step;
    }
}
}

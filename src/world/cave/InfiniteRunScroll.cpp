#include "world/cave/InfiniteRunScroll.h"

#include "engine/stage/Stage.h"

#include <cmath>

namespace world
{
namespace
{
/// The first tile lies at `x`, and the others at whole steps to the right of it.
struct TileKind
{
    const char* art;
    float x;
    float step;
    /// Where the first tile lies until the tiles are first reset.
    float xAtGameStart;
};

// Back to front: background, wall, misc, platform.
constexpr std::array<TileKind, 4> tileKinds{{{"props/cave-tile-1", 122.4f, 30.6f, 122.4f},
                                             {"props/cave-tile-2", 120, 25, 120},
                                             {"props/cave-tile-3", 120, 30, 150},
                                             {"props/cave-tile-0", 100, 20, 100}}};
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
        const float first = wasReset ? kind.x : kind.xAtGameStart;
        const float nearest = std::round((stage.camera.position.x - first) / kind.step);
        for (const float neighbour : neighbours)
        {
            const float place = nearest + neighbour;
            tile->body.position.x = first + place * kind.step;
            tile->body.isActive = place >= 0;
            ++tile;
        }
    }
}
}

#pragma once

#include "engine/core/Owner.h"
#include "engine/stage/Actors.h"

#include <deque>

namespace world
{
/// The cave's tiles. Each kind repeats at a step of its own to the right of its first tile, so a few props that keep up
/// with the camera show all of them, however far the hero goes and whichever way.
class InfiniteRunScroll
{
public:
    InfiniteRunScroll(engine::Loop& loop, engine::Stage& stage);

    void LayTiles();
    /// Until the next run lays them again.
    void RemoveTiles() { tiles.clear(); }
    /// Also brings the first decoration nearer to the start, for the rest of the game.
    void ResetPlatformObjects()
    {
        RemoveTiles();
        wasReset = true;
    }

private:
    struct Tile
    {
        Tile(engine::Stage& stage, const char* art) : prop(stage, body, engine::Layer::Scenery, art) {}

        engine::Body body;
        engine::Prop prop;
    };

    void FollowCamera();

    engine::Stage& stage;
    std::deque<Tile> tiles;
    bool wasReset = false;
    engine::Owner owner;
};
}

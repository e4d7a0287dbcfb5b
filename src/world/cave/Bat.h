#pragma once

#include "engine/stage/Actors.h"

namespace world
{
/// A bat that flies to and fro over a farm map until it is caught or its time is up.
class Bat
{
public:
    static constexpr float minX = 0;
    static constexpr float maxX = 300;

    Bat(engine::Stage& stage, const char* skin, engine::Vec2 position);

    void Fly(float seconds);
    bool IsGone() const;
    engine::Vec2 Position() const { return body.position; }

private:
    engine::Body body;
    engine::Emitter glow;
    engine::Figure figure;
};
}

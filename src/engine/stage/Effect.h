#pragma once

#include "engine/core/Color.h"
#include "engine/core/Content.h"
#include "engine/core/Math.h"
#include "engine/json/Record.h"

#include <functional>

namespace engine
{
/// What the code that plays an effect may change about it.
struct EffectOptions
{
    std::optional<Color> color;
    float scale = 1;
    /// Multiplies the number of particles of every spray that has more than one.
    float amount = 1;
};

/// A particle as it is at one moment, in pixels from its effect's origin with y down.
struct Particle
{
    const std::string& art;
    Color color;
    Vec2 position;
    /// The size at which it is drawn now, and the largest that any particle of its spray reaches.
    float size;
    float largestSize;
    float degrees;
    float alpha;
};

/// A particle effect, as docs/content.md describes it. Particles keep no state: each is a function of a seed and the
/// effect's age, so an effect that nobody draws costs nothing and never touches the game's random generator.
struct Effect
{
    struct Spray
    {
        std::string art;
        std::vector<Color> colors;
        int count = 1;
        float delay = 0;
        Vec2 offset;
        Vec2 area;
        Vec2 life{0.5f, 0.5f};
        Vec2 speed;
        Vec2 angle{0, 360};
        float gravity = 0;
        Vec2 size{24, 24};
        float spin = 0;
        bool align = false;
        float alpha = 1;
        RECORD_MEMBERS(art, colors, count, delay, offset, area, life, speed, angle, gravity, size, spin, align, alpha);
    };

    /// Reads and checks `effects/<name>.json`. Throws `ContentError`.
    static Effect Load(const Content& content, std::string_view name);

    /// How long one burst of it lasts.
    float Duration() const;

    /// Visits the particles alive at `age`. In an endless effect each is born again when it dies, evenly spaced in
    /// time.
    void ForEachParticle(double age, bool isEndless, std::uint64_t seed, const EffectOptions& options,
                         const std::function<void(const Particle&)>& visit) const;

    std::vector<Spray> sprays;
    RECORD_MEMBERS(sprays);
};
}

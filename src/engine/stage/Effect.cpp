/*
 * Works out the particles of an effect from its age and a seed alone, and keeps nothing between
 * frames. `ForEachParticle` finds each particle's current birth and age and gives it its own
 * random numbers, from which `Simulate` derives the look. The same arguments therefore give the
 * same particles, as long as the random numbers are drawn in the same order.
 */
#include "engine/stage/Effect.h"

#include "engine/core/Random.h"
#include "engine/json/ContentJson.h"

#include <fmt/core.h>

#include <numbers>

namespace engine
{
namespace
{
std::optional<Particle> Simulate(const Effect::Spray& spray, float age, Random random, bool fadesIn,
                                 const EffectOptions& options)
{
    // Drawn before the age is looked at, and the later draws do not depend on the age either, so a
    // particle keeps its course from frame to frame.
    const float life = random.Range(spray.life.x, spray.life.y);
    if (age < 0 || age >= life)
        return std::nullopt;
    const float progress = age / life;

    const float degrees = random.Range(spray.angle.x, spray.angle.y);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // The sine is negated because y points down: 90 degrees is up.
    const Vec2 direction{std::cos(radians), -std::sin(radians)};
    const Vec2 scatter{spray.area.x * (random.Value() - 0.5f), spray.area.y * (random.Value() - 0.5f)};
    // It slows to a halt over its life, as in air.
    const float distance = random.Range(spray.speed.x, spray.speed.y) * age * (1 - progress / 2);
    // With a speed of 4 and a life of 2, the distance is 3 at age 1 and 4 at the end. Gravity is
    // added without that slowing.
    const Vec2 position = spray.offset + scatter + direction * distance + Vec2{0, spray.gravity * age * age / 2};

    const float variation = spray.count > 1 ? random.Range(0.7f, 1.0f) : 1;
    // Most of the change in size comes early: three quarters of it by half the life.
    const float size = std::lerp(spray.size.x, spray.size.y, progress * (2 - progress)) * variation;
    const float turn = spray.spin * random.Range(-1.0f, 1.0f);
    // Fades out over the last 40% of the life and, if endless, fades in over the first sixth.
    const float alpha = std::min({1.0f, 2.5f * (1 - progress), fadesIn ? 6 * progress : 1.0f});
    const Color color = spray.colors.empty() ? Color{} : spray.colors[random.Next() % spray.colors.size()];

    return Particle{spray.art,
                    options.color.value_or(color),
                    position * options.scale,
                    size * options.scale,
                    std::max(spray.size.x, spray.size.y) * options.scale,
                    spray.align ? -degrees : turn * (age + 1),
                    alpha * spray.alpha};
}
}

Effect Effect::Load(const Content& content, std::string_view name)
{
    const std::string path = fmt::format("effects/{}.json", name);
    auto effect = LoadJson<Effect>(content, path);
    for (std::size_t i = 0; i < effect.sprays.size(); ++i)
    {
        const Spray& spray = effect.sprays[i];
        RequireDrawing(content, spray.art, path, fmt::format("sprays.{}.art", i));
        // `Simulate` divides by the life and `ForEachParticle` by its upper bound, so neither may
        // be 0.
        if (spray.life.x <= 0 || spray.life.y < spray.life.x)
            throw ContentError(path, fmt::format("sprays.{}.life: must be a range above 0", i));
    }
    return effect;
}

// The latest end of a single run: a delay of 0.2 with lives up to 0.5 gives 0.7.
float Effect::Duration() const
{
    float duration = 0;
    for (const Spray& spray : sprays)
        duration = std::max(duration, spray.delay + spray.life.y);
    return duration;
}

void Effect::ForEachParticle(double age, bool isEndless, std::uint64_t seed, const EffectOptions& options,
                             const std::function<void(const Particle&)>& visit) const
{
    Random seeds(seed);
    for (const Spray& spray : sprays)
    {
        // `amount` leaves a spray of one particle as it is.
        const int count = spray.count > 1 ? SaturatingInt(std::round(spray.count * options.amount)) : spray.count;
        const double period = spray.life.y;
        for (int i = 0; i < count; ++i)
        {
            // Endless births are spread evenly: 4 particles with a period of 2 start 0.5 apart.
            const double sinceFirstBirth = age - spray.delay - (isEndless ? period * i / count : 0);
            // With a period of 2, 5 seconds after the first birth make 2 rebirths and an age of 1.
            // Before the first birth the 0 leaves the age negative, and `Simulate` returns
            // nothing.
            const double births = isEndless ? std::max(std::floor(sinceFirstBirth / period), 0.0) : 0;
            // Draws a seed even for a particle that is not alive, so that the others keep theirs.
            // Mixing in the number of births varies each new life.
            const Random random(seeds.Next() ^ static_cast<std::uint64_t>(births));
            const auto particleAge = static_cast<float>(sinceFirstBirth - births * period);
            if (const auto particle = Simulate(spray, particleAge, random, isEndless, options))
                visit(*particle);
        }
    }
}
}

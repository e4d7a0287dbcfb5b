/*
 * Spawns bats on a timer, flies them and keeps a tap target over those in view. On each update a
 * due bat is spawned, expired ones are destroyed, the rest are moved, and the targets are then
 * laid over them. A tap leads to Catch, which counts the bat and removes it.
 */
#include "world/cave/BatSpawn.h"

#include "engine/core/Random.h"
#include "engine/stage/Stage.h"
#include "world/Banners.h"

namespace world
{
namespace
{
constexpr float shortestInterval = 120;
constexpr float longestInterval = 180;
constexpr std::array spawnY{-0.5f, 0.5f, 1.0f};
constexpr std::array spawnX{Bat::minX, Bat::maxX};
constexpr std::array skins{"gold", "rose", "frost"};
// From the camera to just beyond the edge of the widest screen.
constexpr float viewReach = 18;

template <class T, std::size_t count>
T OneOf(const std::array<T, count>& values, engine::Random& random)
{
    return values.at(random.Range(0, static_cast<int>(count)));
}
}

void BatSpawn::Coordinate::SetUnits(float units)
{
    // Both axes are divided by the height, so 0.5 means half a screen height sideways as well.
    Set(state.value, static_cast<double>(units / engine::viewHeight));
}

BatSpawn::BatSpawn(shell::Context& context, Banners& banners)
    : context(context), targets(context.root, "bats",
                                [this](Target& target, int) { target.OnTap([this, &target] { Catch(*target.bat); }); })
{
    owner.Listen(context.stats.onBatCollected, [&banners] { banners.PlayBonusCollectedAnim("You collected a bat!"); });
    owner.On(engine::Phase::Update, [this](float seconds) { Update(seconds); });
}

void BatSpawn::SetCanSpawn(bool isAllowed)
{
    canSpawn = isAllowed;
    GetRandomTime();
}

void BatSpawn::SpawnBat()
{
    const float y = OneOf(spawnY, context.random);
    const float x = OneOf(spawnX, context.random);
    bats.Spawn(context.stage, OneOf(skins, context.random), engine::Vec2{x, y});
}

void BatSpawn::DestroyAllBats()
{
    bats.DestroyAll();
    PlaceTargets();
}

void BatSpawn::GetRandomTime()
{
    currentSpawnTimer = context.random.Range(shortestInterval, longestInterval);
    timer = 0;
}

void BatSpawn::Update(float seconds)
{
    // While spawning is not allowed the timer stands still, but bats already in the air fly on
    // until they are caught or out of time.
    if (canSpawn)
    {
        timer += seconds;
        if (timer >= currentSpawnTimer)
        {
            SpawnBat();
            GetRandomTime();
        }
    }
    bats.DestroyIf([](const Bat& bat) { return bat.IsGone(); });
    bats.ForEach([seconds](Bat& bat) { bat.Fly(seconds); });
    PlaceTargets();
}

// Follows every destruction at once, so that no button is left over a bat that is gone.
void BatSpawn::PlaceTargets()
{
    const engine::Vec2 camera = context.stage.DrawnCamera();
    int count = 0;
    bats.ForEach(
        [&](const Bat& bat)
        {
            const engine::Vec2 offset = bat.Position() - camera;
            if (std::abs(offset.x) > viewReach)
                return;
            // Grows when needed and never shrinks inside the loop; the surplus goes in the last
            // Resize. With three targets from the pass before and one bat in view now, three are
            // kept here and then cut to one.
            targets.Resize(std::max(count + 1, targets.Count()));
            Target& target = targets[count++];
            target.bat = &bat;
            target.x.SetUnits(offset.x);
            // World heights grow upwards, while the widget counts downwards.
            target.y.SetUnits(-offset.y);
            target.hand.Show(!context.stats.GetIsFirstBatCollected());
        });
    targets.Resize(count);
}

void BatSpawn::Catch(const Bat& bat)
{
    context.stats.SetBatExp(1);
    context.stats.SetIsFirstBatCollected();
    // Must come before Destroy, after which the reference to the bat is no longer valid.
    context.stage.Play("bat-caught", bat.Position());
    bats.Destroy(bat);
    PlaceTargets();
}
}

#pragma once

#include "engine/core/Population.h"
#include "shell/Context.h"
#include "world/cave/Bat.h"

namespace world
{
class Banners;

/// Sends a bat over the map every two or three minutes, and lays a button over each one in view by which it is caught.
class BatSpawn
{
public:
    BatSpawn(shell::Context& context, Banners& banners);

    /// Starts a new interval either way.
    void SetCanSpawn(bool isAllowed);
    void SpawnBat();
    void DestroyAllBats();

    const engine::Population<Bat>& Bats() const { return bats; }

private:
    /// A distance from the middle of the screen, rightwards or downwards, in heights of the screen.
    struct Coordinate : shell::Widget
    {
        using Widget::Widget;
        void SetUnits(float units);
    };

    struct Target : shell::Button
    {
        using Button::Button;
        Coordinate x{*this, "x"};
        Coordinate y{*this, "y"};
        shell::Panel hand{*this, "hand"};
        const Bat* bat = nullptr;
    };

    void GetRandomTime();
    void Update(float seconds);
    void PlaceTargets();
    void Catch(const Bat& bat);

    shell::Context& context;
    float timer = 0;
    float currentSpawnTimer = 0;
    bool canSpawn = false;
    engine::Population<Bat> bats{context.loop};
    shell::Rows<Target> targets;
    engine::Owner owner{context.loop};
};
}

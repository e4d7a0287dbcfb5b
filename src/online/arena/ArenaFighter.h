#pragma once

#include "engine/core/Owner.h"
#include "engine/stage/Actors.h"
#include "shell/widgets/Widgets.h"
#include "world/hero/GearEquipper.h"

namespace net
{
struct ArenaStats;
}
namespace shell
{
struct Context;
}

namespace online
{
/// What an opponent's record dresses him in. Ids that the game has no part for are replaced.
world::Gear OpponentGear(const net::ArenaStats& record);

/// One side of a duel: a figure of the hero's skeleton, the numbers that he fights with, and his name and bars on the
/// HUD. He is hidden between fights.
class ArenaFighter
{
public:
    enum class Side
    {
        Player,
        Opponent
    };

    ArenaFighter(shell::Context& context, Side side);

    /// Shows him at full health and armor.
    void Enter(const net::ArenaStats& record, const world::Gear& gear);
    void Leave();

    void ChangeAnimation(world::PlayerAnimations state);
    /// Starts one of the two attacks, which raises `onDamaging` when its blow lands.
    void Swing();
    void TakeDamage(const ArenaFighter& attacker);

    bool IsDead() const { return health.current <= 0; }
    engine::Vec2 Position() const { return body.position; }
    const world::Gear& Worn() const { return gearEquipper.Worn(); }

    engine::Event<> onDamaging;

private:
    /// Health or armor. It may fall below zero.
    struct Pool : shell::Bar
    {
        using Bar::Bar;

        void Fill(double amount);
        void Drain(double amount);

        double current = 0;
        double maximum = 0;
    };

    struct Blow
    {
        double damage = 0;
        double armorPen = 0;
        double critChance = 0;
        double critDamage = 0;
    };

    void OnEventAnimation(std::string_view event, std::string_view clip);

    shell::Context& context;
    Blow blow;
    engine::Body body;
    engine::Figure figure;
    world::GearEquipper gearEquipper;

    shell::Panel plate;
    shell::Portrait portrait{plate, "portrait"};
    shell::Label usernameText{plate, "usernameText"};
    shell::Label trophiesText{plate, "trophiesText"};
    Pool health{plate, "healthBar"};
    Pool armor{plate, "armorBar"};
    engine::Owner owner;
};
}

#pragma once

namespace state
{
struct Stats;
struct Surroundings;
}
namespace world
{
struct EnemyDefinition;
}

namespace pacing
{
enum class Effort
{
    /// Plain blows, as in auto hunt.
    Idle,
    /// With the two skills that strike enemies.
    Attentive,
    /// With the two that strengthen the hero as well.
    AllOut
};

/// The hero as he enters a fight.
struct Fighter
{
    static Fighter Of(state::Stats record, const state::Surroundings& around, Effort effort);

    double health = 0;
    double armor = 0;
    double armorPen = 0;
    /// On average, critical hits included.
    double blow = 0;
    double blowsPerSecond = 0;
    /// Phantom Strike's damage, in blows.
    double strikeFactor = 0;
    /// What Debuff Them leaves of an enemy's staying power and of its damage.
    double enemyHealthLeft = 1;
    double enemyDamageLeft = 1;
};

/// A player's guess at a fight, from the statistics panel and the bestiary. It only decides which fights the bot picks:
/// the game's own rules settle them.
struct Forecast
{
    static Forecast Of(const Fighter& hero, const world::EnemyDefinition& enemy, int count = 1);

    double seconds = 0;
    /// The share of his health that the hero loses on a bad day.
    double risk = 0;
};
}

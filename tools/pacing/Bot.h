#pragma once

#include "engine/core/Owner.h"
#include "pacing/Errands.h"
#include "pacing/Hands.h"
#include "pacing/Journal.h"
#include "pacing/Shopper.h"

namespace world
{
struct World;
}

namespace pacing
{
/// A steady player. He hunts on the newest map that he can stand, stops now and then to spend what he has earned, takes
/// on the boss when he expects to win, and sees to dungeons, potions and pets whenever that has brought him to town.
/// He reads the game freely, but changes it only through his `Hands`.
class Bot
{
public:
    Bot(tools::HeadlessGame& game, Journal& journal);

    void FollowTutorial();
    /// Does the next thing, which takes up to a quarter of an hour.
    void Play();

    /// The newest map that is open to the hero.
    int Frontier() const;

    /// Fights the boss ahead with every skill until one of the two falls, or until `retreatHealth` is all that is left.
    void Duel(double retreatHealth = 0);

private:
    void VisitTown();
    void RunDungeons(int dungeon);
    void Travel(int map);
    void Hunt(int groups);
    void HuntByHand(int groups, double until);
    void HuntAutomatically(double until);
    void Rest();
    void ChallengeBoss();
    void Revive();

    void WalkTo(float x);
    void UseSkills(Effort effort);

    int CurrentMap() const;
    bool IsDead() const;
    bool IsAtBuilding();
    Fighter HeroOn(int map, Effort effort) const;
    world::EnemyDefinition EnemyOf(int map, int group) const;
    /// How many of the map's groups, from the first, the hero survives.
    int SafeGroups(int map) const;
    int HuntingGround() const;
    bool IsReadyForBoss() const;
    std::optional<int> BestDungeon() const;

    const world::World& world;
    const state::StatsManager& stats;
    Journal& journal;
    Hands hands;
    Shopper shopper;
    Errands errands{hands, stats};

    int heading = 1;
    Income earned;
    /// Of the last stretch of hunting.
    Income income;
    engine::Owner owner;
};
}

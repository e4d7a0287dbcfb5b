/*
 * Plays the game one activity at a time. Play looks at the hero's state and the map he is on, then
 * picks reviving, the town round, a trip, a boss fight or a stretch of hunting. The choices rest
 * on forecasts made from current stats and enemy tables, and on the cleared maps in the journal,
 * which open the next ones. The world and stats are held const, so the bot acts through `hands`,
 * whose waits also let game time pass. Kills add to `earned`, a stretch turns that into `income`,
 * and `income` decides how long a saving goal may be.
 */
#include "pacing/Bot.h"

#include "app/GameScene.h"
#include "headless/HeadlessGame.h"
#include "world/enemies/EnemyModifiers.h"

#include <fmt/core.h>

namespace pacing
{
namespace
{
using engine::Index;
using state::ActiveSkill;
using world::BuildingSpawner;
using world::groupsPerMap;
using world::MapPlace;

// Where the town's buildings stand, and where the map bonuses lie.
constexpr float mainBuildingX = 30;
constexpr float potionsX = 45;
constexpr float petsX = 60;
constexpr float wiseTreeX = 100;
constexpr float leftTurnX = 18;
constexpr float rightTurnX = 262.5f;
constexpr float lastCheckpointX = BuildingSpawner::CheckpointX(groupsPerMap - 1);

constexpr double readingSeconds = 2;
constexpr double loadingSeconds = 1;
constexpr double castingSeconds = 4;
/// Auto hunt pays half, which a player accepts once the novelty has worn off.
constexpr int firstAutoHuntMap = 3;
/// He saves for a tier that this much hunting pays for, or that bars the next map.
constexpr double secondsOfSaving = 5 * hour;
constexpr int dungeonRunsPerVisit = 10;
constexpr int dungeonEnemies = 20;
constexpr double longestDungeonFight = 220;
constexpr double longestBossFight = 100;
constexpr std::array buffs{ActiveSkill::BurningSword, ActiveSkill::UnforeseeableRage};

/// The longer he has played, the less often he stops.
double StretchSeconds(double played)
{
    // Played 30 minutes, 1800 / 6 gives a stretch of 300 seconds. The lower bound holds for the
    // first six minutes and the upper one from the first hour on.
    return std::clamp(played / 6, minute, 10 * minute);
}

void Note(Moment& moment, bool hasHappened, double now)
{
    // Later calls find the moment set and leave it, so listeners may call this on every event.
    if (hasHappened && !moment)
        moment = now;
}
}

Bot::Bot(tools::HeadlessGame& game, Journal& journal)
    : world(game.Scene().world), stats(game.stats), journal(journal), hands(game),
      shopper(hands, stats, game.Scene().economy.itemDatabase), owner(game.game.core.loop)
{
    // The lambdas write `this->journal` because the bare name would mean the constructor's
    // parameter, which they do not capture.
    owner.Listen(game.Scene().world.killRewards.onEnemySlayed,
                 [this](double coins, double exp)
                 {
                     Note(this->journal.firstKill, true, hands.Now());
                     earned.coins += coins;
                     earned.exp += exp;
                 });
    owner.Listen(game.stats.onInventoryUpdated, [this](state::ItemType type)
                 { Note(this->journal.firstSword, type == state::ItemType::Melee, hands.Now()); });
    owner.Listen(game.stats.onLevelUp,
                 [this]
                 {
                     // Tested with >= so that a jump over the exact level still counts.
                     Note(this->journal.level5, stats.GetLevel() >= 5, hands.Now());
                     Note(this->journal.level50, stats.GetLevel() >= 50, hands.Now());
                 });
    // Unlike Note, this overwrites. The tier is the index, and `at` throws for one beyond the
    // journal's array.
    owner.Listen(game.stats.onTierUpdated,
                 [this] { this->journal.tiers.at(stats.GetCharacterTierLevel()) = hands.Now(); });
}

void Bot::FollowTutorial()
{
    while (!stats.GetIsTutorialCompleted())
    {
        if (hands.Sees("tutorialContinue"))
        {
            hands.Steer(0);
            hands.Wait(readingSeconds);
            hands.Tap("tutorialContinue");
            continue;
        }
        hands.Steer(1);
        // Patience is counted from time 0 here, not from the last message, so the whole tutorial
        // has to fit into it.
        hands.Glance(0);
    }
    WalkTo(BuildingSpawner::CheckpointX(1));
    Rest();
}

void Bot::Play()
{
    // Order matters. Death comes first because the other branches need a hero who can walk. A
    // better map is reached through town, since Travel starts its trips to maps at the town's wise
    // tree. The hunt takes at least one group because HuntingGround settles for map 1 even when
    // nothing there is forecast to be survivable.
    if (IsDead())
        Revive();
    else if (CurrentMap() == world::townMap)
        VisitTown();
    else if (CurrentMap() < HuntingGround())
        Travel(world::townMap);
    else if (IsReadyForBoss())
        ChallengeBoss();
    else
        Hunt(std::max(SafeGroups(CurrentMap()), 1));
}

int Bot::Frontier() const
{
    // Goes by the journal, not by the game's own progress. With maps 1 and 2 cleared and the tier
    // of map 3 unlocked the answer is 3; if that tier is still locked it stays 2, a map already
    // cleared, which Rest takes as the sign of being held up.
    int map = 1;
    while (map < mapCount && journal.maps.at(map - 1).cleared &&
           stats.GetIsTierUnlocked(static_cast<int>(MapPlace::Of(map + 1).tier) + 1))
        ++map;
    return map;
}

void Bot::VisitTown()
{
    while (hands.Sees("townHintContinue"))
        hands.Tap("townHintContinue");
    errands.ClaimRewards();
    if (const auto dungeon = BestDungeon(); dungeon && errands.GetKey(*dungeon))
    {
        WalkTo(potionsX);
        errands.DrinkPotions();
        RunDungeons(*dungeon);
        // The next Play revives him.
        if (IsDead())
            return;
    }
    WalkTo(mainBuildingX);
    Rest();
    WalkTo(petsX);
    errands.RaisePets();
    // Worked out only now, so that what was just bought, learnt and raised counts in the choice of
    // map.
    Travel(HuntingGround());
}

void Bot::RunDungeons(int dungeon)
{
    // GetKey runs before each entry and may buy a key, so the visit ends after ten wins or when
    // neither keys nor spare gems are left.
    for (int run = 0; run < dungeonRunsPerVisit && errands.GetKey(dungeon); ++run)
    {
        WalkTo(wiseTreeX);
        hands.Tap("mapsTier1Button");
        hands.Tap("mapsTier1/tabs/1");
        hands.Tap("dungeonList", dungeon, "enter");
        hands.Wait(loadingSeconds);
        const int bosses = stats.GetTotalBossesSlayed();
        Duel();
        // An unchanged count means Duel ended without a kill. Any pop-up is closed and the visit
        // ends, dead or alive.
        if (stats.GetTotalBossesSlayed() == bosses)
        {
            if (hands.Sees("popUpClose"))
                hands.Tap("popUpClose");
            return;
        }
        if (DungeonEntry& entry = journal.dungeons.at(dungeon); !entry.firstWon)
            entry = {hands.Now(), income};
        for (const double since = hands.Now(); !hands.Sees("dungeonClose");)
            hands.Glance(since);
        hands.Tap("dungeonClose");
        hands.Wait(loadingSeconds);
    }
}

void Bot::Travel(int map)
{
    if (map == world::townMap)
    {
        hands.Tap("townButton");
        hands.Tap("goTownYes");
    }
    else
    {
        // Only works from town, where the wise tree stands. Rows count from 0 and mapIndex from 1,
        // hence the subtraction below.
        const MapPlace place = MapPlace::Of(map);
        const std::string panel = fmt::format("mapsTier{}", Index(place.tier) + 1);
        WalkTo(wiseTreeX);
        hands.Tap(panel + "Button");
        hands.Tap(panel + "/mapList", place.mapIndex - 1, "enter");
    }
    hands.Wait(loadingSeconds);
    // HuntByHand keeps its heading from one stretch to the next, so it is reset for the new map.
    heading = 1;
}

void Bot::Hunt(int groups)
{
    const double start = hands.Now();
    // Cleared so that the rates below cover this stretch alone: 3000 coins in 600 seconds make an
    // income of 5.
    earned = {};
    if (groups == groupsPerMap && CurrentMap() >= firstAutoHuntMap)
        HuntAutomatically(start + StretchSeconds(start));
    else
        HuntByHand(groups, start + StretchSeconds(start));
    // After a death `income` keeps the value of the last stretch he survived.
    if (IsDead())
        return;
    income = {earned.coins / (hands.Now() - start), earned.exp / (hands.Now() - start)};
    Rest();
}

void Bot::HuntByHand(int groups, double until)
{
    // With two safe groups he turns back at checkpoint 1, the one of the second group, and so
    // stays clear of the third.
    const float turnX = groups == groupsPerMap ? rightTurnX : BuildingSpawner::CheckpointX(groups - 1);
    // When time is up he walks on until the market button shows, because Rest goes shopping right
    // after the hunt.
    while (!IsDead() && (hands.Now() < until || !IsAtBuilding()))
    {
        if (world.hero.X() >= turnX || world.hero.X() <= leftTurnX)
            heading = world.hero.X() <= leftTurnX ? 1 : -1;
        hands.Steer(heading);
        UseSkills(Effort::AllOut);
        hands.Glance(until);
    }
    hands.Steer(0);
}

void Bot::HuntAutomatically(double until)
{
    hands.Tap("autoHuntButton");
    hands.Tap("autoHuntSwitch");
    hands.Tap("autoHuntClose");
    while (!IsDead() && hands.Now() < until)
    {
        // Idle effort leaves only the buffs to be tapped, since no skill then counts as having a
        // target.
        UseSkills(Effort::Idle);
        hands.Wait(5);
    }
    if (IsDead())
        return;

    // It always sets out to the right, so stopping it on its way back would forfeit the map bonus ahead.
    hands.Tap("autoHuntButton");
    while (!IsDead() && (world.hero.body.facing < 0 || !IsAtBuilding()))
        hands.Glance(until);
    hands.Tap("autoHuntSwitch");
    hands.Tap("autoHuntClose");
}

void Bot::Rest()
{
    // Rewards come first so that they can be spent at once, and the tier before the shopping so
    // that the shopper gets only what is left over.
    errands.ClaimRewards();
    errands.LearnSkills();
    errands.RaiseTier();
    // A frontier that is already cleared means a locked tier bars the next map, or that the last
    // map is done. Saving then has no limit. Otherwise an income of 10 coins a second allows for a
    // gap of 10 * 18000 = 180000.
    const bool isHeldUp = journal.maps.at(Frontier() - 1).cleared.has_value();
    shopper.Shop(errands.Savings(isHeldUp ? std::numeric_limits<double>::infinity() : income.coins * secondsOfSaving));
}

void Bot::ChallengeBoss()
{
    const int map = CurrentMap();
    WalkTo(lastCheckpointX);
    // A skill that is cooling down but stays active for another 200 seconds, twice the longest
    // fight he accepts, need not be waited for.
    const auto isSpent = [this](ActiveSkill id)
    { return stats.GetSkill(id).currentCooldown > 0 && stats.GetSkill(id).currentActiveTime < 2 * longestBossFight; };
    while (std::ranges::any_of(state::allActiveSkills, isSpent))
        hands.Wait(1);
    // Unprepared, he might not live through its first blow.
    for (const double since = hands.Now(); hands.Now() < since + castingSeconds; hands.Glance(since))
        UseSkills(Effort::AllOut);

    // Filled in before the fight, so a failed attempt leaves its figures here until the next one
    // replaces them.
    MapEntry& entry = journal.maps.at(map - 1);
    const world::EnemyDefinition boss = EnemyOf(map, groupsPerMap);
    // The journal's hero is assigned first and then copied. Without armour penetration, a forecast
    // of 60 seconds against 40 gives a necklace gain of 1.5.
    Fighter bareNecked = entry.hero = HeroOn(map, Effort::AllOut);
    bareNecked.armorPen = 0;
    entry.necklaceGain = Forecast::Of(bareNecked, boss).seconds / Forecast::Of(entry.hero, boss).seconds;
    entry.mapBonus = stats.GetMapBonuses(state::MapBonus::Damage);
    entry.income = income;

    const double start = hands.Now();
    const int bosses = stats.GetTotalBossesSlayed();
    // If luck is against him he steps back to the checkpoint rather than lose his coins and his map bonus.
    const double worstBlow = 2 * boss.damage * entry.hero.enemyDamageLeft - entry.hero.armor;
    while (!IsDead() && stats.GetTotalBossesSlayed() == bosses)
    {
        WalkTo(lastCheckpointX);
        Duel(std::min(worstBlow, entry.hero.health / 3));
    }
    if (IsDead())
        return;
    entry.cleared = hands.Now();
    entry.fightSeconds = hands.Now() - start;
    entry.level = stats.GetLevel();
    // The win is noted before this wait for the game to take him back to town.
    while (CurrentMap() != world::townMap)
        hands.Glance(start);
    hands.Wait(loadingSeconds);
}

void Bot::Duel(double retreatHealth)
{
    const double start = hands.Now();
    const int bosses = stats.GetTotalBossesSlayed();
    // Ends the loop when the dungeon or farm map is left without a kill, as there would be nobody
    // to fight.
    const auto isAnyoneLeft = [this]
    { return world.modes.isInDungeon || world.mapsController.GetCurrentMapType() == world::MapType::farm; };
    // A negative limit, from armour that outweighs the blow, is raised to 0, which means fighting
    // to the death.
    while (stats.GetTotalBossesSlayed() == bosses && isAnyoneLeft() &&
           world.playerHealth.GetCurrentHealth() > std::max(retreatHealth, 0.0))
    {
        hands.Steer(1);
        UseSkills(Effort::AllOut);
        hands.Glance(start);
    }
    hands.Steer(0);
}

void Bot::Revive()
{
    ++journal.deaths;
    hands.Wait(readingSeconds);
    hands.Tap("revive");
    hands.Wait(loadingSeconds);
}

void Bot::WalkTo(float x)
{
    // The direction is fixed at the start, so the product below is the distance still ahead and he
    // stops once he is past x. Going from 100 to 30, at 50 it is -1 * (30 - 50) = 20. Death or a
    // change of map also ends the walk.
    const int direction = x > world.hero.X() ? 1 : -1;
    const int map = CurrentMap();
    const double start = hands.Now();
    hands.Steer(direction);
    while (!IsDead() && CurrentMap() == map && static_cast<float>(direction) * (x - world.hero.X()) > 0)
        hands.Glance(start);
    hands.Steer(0);
}

void Bot::UseSkills(Effort effort)
{
    // Taps one skill at most, the first that fits in list order. The tap lets time pass, so
    // callers come back with a fresh look at targets and cooldowns.
    for (const ActiveSkill id : state::allActiveSkills)
    {
        const state::Skill& skill = stats.GetSkill(id);
        const bool isBuff = std::ranges::count(buffs, id) > 0;
        const bool isInRange =
            id == ActiveSkill::DebuffThem ? world.weakenEnemy.GetEnemyCount() > 0 : !world.playerAttack.IsNoEnemy();
        const bool hasTarget = effort != Effort::Idle && isInRange;
        if (skill.level > 0 && skill.currentCooldown <= 0 && (isBuff || hasTarget) && !IsDead())
            return hands.Tap("skillBar", Index(id));
    }
}

int Bot::CurrentMap() const
{
    return world.mapsController.GetCurrentMapNumber();
}

bool Bot::IsDead() const
{
    return world.playerHealth.GetIsDead();
}

bool Bot::IsAtBuilding()
{
    return hands.Sees("marketButton");
}

Fighter Bot::HeroOn(int map, Effort effort) const
{
    // Surroundings are known for the current map only; elsewhere the defaults stand in, with the
    // tier set by hand.
    state::Surroundings around = map == CurrentMap() ? stats.GetSurroundings() : state::Surroundings{};
    around.isInTier3Map = MapPlace::Of(map).tier == state::MapTier::Three;
    return Fighter::Of(stats.GetStats(), around, effort);
}

world::EnemyDefinition Bot::EnemyOf(int map, int group) const
{
    // Group numbers run from 0, and the one equal to groupsPerMap is the slot after the last
    // group, which the callers use for the boss.
    const MapPlace place = MapPlace::Of(map);
    return WithModifiers(world.enemyCatalogue.Farm(place.tier, world::FirstSlot(place.mapIndex) + group), stats);
}

int Bot::SafeGroups(int map) const
{
    // Judged without skills, so the answer also holds for auto hunt. Counting stops at the first
    // risky group, since he would have to pass it to reach later ones.
    const Fighter hero = HeroOn(map, Effort::Idle);
    int group = 0;
    while (group < groupsPerMap &&
           Forecast::Of(hero, EnemyOf(map, group), world::EnemySpawner::ENEMYSPAWNCOUNT).risk < 1)
        ++group;
    return group;
}

int Bot::HuntingGround() const
{
    int map = Frontier();
    // Asks for two safe groups, but takes map 1 whatever the forecast says.
    while (map > 1 && SafeGroups(map) < 2)
        --map;
    return map;
}

bool Bot::IsReadyForBoss() const
{
    const int map = CurrentMap();
    if (journal.maps.at(map - 1).cleared || SafeGroups(map) < groupsPerMap)
        return false;
    const Forecast fight = Forecast::Of(HeroOn(map, Effort::AllOut), EnemyOf(map, groupsPerMap));
    return fight.risk < 1 && fight.seconds < longestBossFight;
}

std::optional<int> Bot::BestDungeon() const
{
    const world::EnemyCatalogue& catalogue = world.enemyCatalogue;
    const Fighter hero = HeroOn(world::townMap, Effort::Attentive);
    // Debuff Them is ready again by the time he reaches the boss, but it does not last through the guards.
    Fighter amongGuards = hero;
    // A factor of 1 means that the debuff takes nothing off.
    amongGuards.enemyHealthLeft = amongGuards.enemyDamageLeft = 1;
    // Tried from the last dungeon down, so the first that fits is the furthest one. Both fights
    // draw on the same health and time: risks of 0.5 and 0.4 pass, but 150 and 80 seconds make
    // 230, over the limit.
    for (int i = static_cast<int>(catalogue.dungeonBosses.size()) - 1; i >= 0; --i)
    {
        const Forecast guards =
            Forecast::Of(amongGuards, WithModifiers(catalogue.dungeonEnemies.at(i), stats), dungeonEnemies);
        const Forecast boss = Forecast::Of(hero, WithModifiers(catalogue.dungeonBosses.at(i), stats));
        if (guards.risk + boss.risk < 1 && guards.seconds + boss.seconds < longestDungeonFight)
            return i;
    }
    return std::nullopt;
}
}

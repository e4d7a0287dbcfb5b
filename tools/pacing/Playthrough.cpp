/*
 * Runs one bot through a fresh game until time is up, the last map is cleared or something fails,
 * and returns the journal. Whenever a new map opens, a second game is set up from the current
 * stats to test whether its boss could be beaten at once.
 */
#include "pacing/Playthrough.h"

#include "app/GameScene.h"

namespace pacing
{
Playthrough::Playthrough(const engine::Content& content, std::uint64_t seed)
    : offline(content, seed,
              [](state::Stats& record) { record.isTutorialCompleted = record.isFirstTimeTownCompleted = false; }),
      content(content)
{
    journal.seed = seed;
}

Journal Playthrough::Play(double seconds)
{
    const engine::Loop& loop = offline.game.game.core.loop;
    try
    {
        // Notes the opening map before any time is played.
        NoteNewMap();
        bot.FollowTutorial();
        while (loop.Time() < seconds && !journal.maps.back().cleared)
        {
            bot.Play();
            NoteNewMap();
        }
    }
    catch (const std::exception& error)
    {
        // What was recorded up to the failure is still returned.
        journal.failure = error.what();
    }
    for (const std::string& message : log.Messages(engine::LogLevel::Error))
        if (message.starts_with("Unhandled error"))
            journal.failure = message;
    journal.played = loop.Time();
    return journal;
}

void Playthrough::NoteNewMap()
{
    const int map = bot.Frontier();
    MapEntry& entry = journal.maps.at(map - 1);
    // Keeps the first time, and spares a trial fight after every step.
    if (entry.opened)
        return;
    entry.opened = offline.game.game.core.loop.Time();
    entry.isBossBeatenAtOnce = BeatsBoss(map);
}

bool Playthrough::BeatsBoss(int map) const
{
    OfflineGame copy(content, journal.seed,
                     [this](state::Stats& record)
                     {
                         // Stats are copied into the new game, so the trial leaves the real one as
                         // it was.
                         record = offline.game.stats.GetStats();
                         record.isTutorialCompleted = true;
                         for (state::Skill& skill : record.activeSkillsList)
                             skill.currentCooldown = 0;
                         for (state::Potion& potion : record.potionsList)
                             potion.activeTimer = static_cast<float>(hour);
                     });
    world::World& world = copy.game.Scene().world;
    world.mapsController.ChangeMap(map);
    world.hero.body.position.x = world::MapEnds::ofFarm.marker;

    // Keeps the trial's events out of the real journal.
    Journal ignored;
    Bot(copy.game, ignored).Duel();
    return !world.playerHealth.GetIsDead();
}
}

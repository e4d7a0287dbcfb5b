/*
 * Sets up a repeatable late-game state from a driver script and keeps its hero fighting while
 * something else is measured.
 */
#include "bench/BenchGame.h"

#include "app/GameScene.h"

#include <nlohmann/json.hpp>

namespace tools
{
// The folder is declared before the driver, so its path exists when the driver is built and it
// outlives the driver. The fixed seed repeats the same game.
BenchGame::BenchGame() : driver({.dataFolder = folder.path().toStdString(), .options = {.seed = 1}})
{
    Execute("include steps/late-game.drive");
}

void BenchGame::Execute(const std::string& line)
{
    if (const auto answer = driver.Execute(line, SCENARIO_FOLDER); answer.contains("error"))
        throw std::runtime_error(answer["error"].get<std::string>());
}

void BenchGame::KeepFighting(const std::function<void()>& enter)
{
    world::World& world = Scene().world;
    if (!world.playerAutoFarm.GetisAutoFarmActive())
    {
        enter();
        world.playerAutoFarm.ActivateAutoFarm();
    }
    // Meant to be called again and again: each call uses only the skills whose cooldown has run
    // out.
    for (const state::Skill& skill : world.context.stats.GetSkills(state::SkillType::active))
        if (skill.currentCooldown <= 0)
            world.skillsOnScreen.UseSkill(static_cast<state::ActiveSkill>(skill.id));
}
}

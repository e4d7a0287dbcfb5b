/*
 * Feeds the use of skills, auto hunt and the battery saver into the analytics, and passes events
 * between the shell, the enemies, the level-up and the solo boss.
 */
#include "app/WorldFeatures.h"

namespace app
{
WorldFeatures::WorldFeatures(ShellFeatures& shell) : World(shell.context, shell.music), shell(shell)
{
    using shell::Counter;
    // Nth steps from the first skill's counter by the skill's place, so counters and skills must
    // keep the same order.
    skillsOnScreen.onSkillUsed.Subscribe(
        [&analytics = shell.analytics](state::ActiveSkill skill)
        {
            // The fourth skill's counter counts the switches of auto hunt instead.
            if (skill != state::ActiveSkill::PhantomStrike)
                analytics.Aggregate(Nth(Counter::firstSkillUsed, skill));
        });
    playerAutoFarm.onSwitched.Subscribe([&analytics = shell.analytics]
                                        { analytics.Aggregate(Counter::fourthSkillUsed); });
    // The condition is handed over as a function because the state changes during play.
    shell.analytics.CountTimeWhile(Counter::totalAutoFarmUsedInSeconds,
                                   [this] { return playerAutoFarm.GetisAutoFarmActive(); });
    shell.analytics.CountTimeWhile(Counter::totalBatterySaverModeUsedInSeconds,
                                   [this] { return batterySaver.GetIsActive(); });
    shell.rewardMessages.onClosed.Subscribe([this] { levelUp.SetIsFromWelcomeBack(false); });
    enemySpawner.onUndeadDamaged.Subscribe([this](double damage) { soloBoss.AddDamage(damage); });
}
}

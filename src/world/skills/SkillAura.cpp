/*
 * Shows and hides a pair of emitters on the hero. A regular check follows the record, while a use
 * of the skill runs a 0.4 second wind-up that holds the check off and ends with the sound and the
 * burst.
 */
#include "world/skills/SkillAura.h"

#include "engine/stage/Stage.h"
#include "world/hero/Hero.h"

namespace world
{
SkillAura::SkillAura(shell::Context& context, const Hero& hero, state::ActiveSkill skill, Effects effects)
    : context(context), skill(skill), burst(effects.burst),
      behind(context.stage, hero.body, engine::Layer::Behind, effects.behind),
      inFront(context.stage, hero.body, engine::Layer::Effects, effects.inFront), owner(context.loop)
{
    Check();
    owner.Every(1, [this] { Check(); });
}

void SkillAura::OnSkillUsed()
{
    owner.Start(WindUp());
}

engine::Routine SkillAura::WindUp()
{
    constexpr float windUpSeconds = 0.4f;
    // The record may already count the skill as active, and Check would then show the particles
    // before the burst.
    isWindingUp = true;
    co_await engine::Seconds{windUpSeconds};
    context.sound.PlaySkillUsedSound(static_cast<int>(skill));
    Show(true);
    context.stage.Play(burst, behind.body.position);
    isWindingUp = false;
}

void SkillAura::Check()
{
    if (!isWindingUp)
        Show(context.stats.isSkillActive(skill));
}

void SkillAura::Show(bool isShown)
{
    behind.isVisible = inFront.isVisible = isShown;
    // Raised on each check, changed or not, so listeners must bear repeats.
    onShown.Raise(isShown);
}
}

/*
 * Lets a tap start a skill and runs its clocks about once a second. The state lives in the record:
 * UseSkill fills currentActiveTime and currentCooldown, the tick takes one from each while it is
 * above zero, and the widgets are redrawn from what is there. UseSkill also hands over to
 * PlayerAttack and, for two of the skills, to an aura. Once built, the effect icons change with
 * the tick alone, while locks and timers are also redrawn by UpdateAllUIs.
 */
#include "world/skills/SkillsOnScreen.h"

#include "engine/text/FormatNumber.h"
#include "world/enemies/EnemyModifiers.h"
#include "world/hero/CharacterAnimator.h"
#include "world/hero/PlayerAttack.h"
#include "world/hero/WeakenEnemy.h"

#include <fmt/core.h>

namespace world
{
namespace
{
using engine::Index;
using state::ActiveSkill;

constexpr float secondsPerMinute = 60;

int WholeMinutes(float seconds)
{
    return engine::SaturatingInt(seconds / secondsPerMinute);
}
}

SkillsOnScreen::SkillsOnScreen(shell::Context& context, Hero& hero, const CharacterAnimator& characterAnimator,
                               PlayerAttack& playerAttack, const WeakenEnemy& weakenEnemy)
    : context(context), characterAnimator(characterAnimator), playerAttack(playerAttack), weakenEnemy(weakenEnemy),
      swordFlames(context, hero, ActiveSkill::BurningSword, {"burning-burst", "burning-aura", "burning-embers"}),
      playerSize(context, hero)
{
    // Both lists are indexed by Index(id), so they need their full size before the loop.
    skillsHolder.Resize(state::allActiveSkills.size());
    skillsUpIcons.Resize(state::allActiveSkills.size());
    for (const ActiveSkill id : state::allActiveSkills)
    {
        const std::string icon = fmt::format("icons/skill-{}", Index(id));
        SkillButton& button = skillsHolder[Index(id)];
        button.SetIcon(icon);
        button.OnTap([this, id] { UseSkill(id); });
        button.cooldownReduced.SetIcon("icons/hourglass");
        skillsUpIcons[Index(id)].SetIcon(icon);
        skillsUpIcons[Index(id)].Hide();
    }
    UpdateAllUIs();

    owner.Listen(context.stats.onSkillCooldownDecreased,
                 [this](ActiveSkill id, int amount) { InstantiateCooldownDecreasedObject(id, amount); });
    owner.On(engine::Phase::Update,
             [this](float seconds)
             {
                 // Adds up frame times until they pass 1, then starts again from 0. Frames of 0.4
                 // seconds reach 0.4, 0.8 and 1.2, so the third one ticks.
                 simpleTimer += seconds;
                 if (simpleTimer <= 1)
                     return;
                 simpleTimer = 0;
                 CheckIfSkillActiveandDecreaseTimer();
             });
}

// Refuses without a sign while a skill animation plays, while the skill is not learnt or while it
// cools down. A missing enemy is the one refusal that tells the player why.
void SkillsOnScreen::UseSkill(ActiveSkill skillId)
{
    state::Skill& skill = context.stats.GetSkill(skillId);
    if (IsSkillAnimation(characterAnimator.GetCurrentAnimation()) || skill.level < 1 || skill.currentCooldown > 0)
        return;
    // Comes before the clocks are filled, so a try with no enemy costs no cooldown.
    if (LacksEnemy(skillId))
    {
        ShowNoEnemyHint();
        return;
    }

    // The record is complete before the signals below, so their listeners find the skill already
    // running. The cooldown is fixed at this moment: a later change of the decrease does not alter
    // the time left.
    skill.currentActiveTime = skill.maxActiveTime;
    skill.currentCooldown = Cooldown(skill);
    UpdateAllUIs();
    // Makes the next update tick at once. Without it the effect icon, which UpdateAllUIs does not
    // touch, could appear up to a second late.
    simpleTimer = 1;
    context.stats.OnSkillUsedInvoke();
    context.sound.PlayButtonSound();
    onSkillUsed.Raise(skillId);

    switch (skillId)
    {
    case ActiveSkill::BurningSword:
    case ActiveSkill::UnforeseeableRage:
        // Both buffs share one call to the attack, and the id then picks which aura winds up.
        playerAttack.OnFirstOrSecondSkillUsed();
        (skillId == ActiveSkill::BurningSword ? swordFlames : playerSize.runTrails).OnSkillUsed();
        break;
    case ActiveSkill::DebuffThem: playerAttack.OnWeakenEnemySkillUsed(); break;
    case ActiveSkill::PhantomStrike: playerAttack.UseNewSkill(); break;
    }
}

void SkillsOnScreen::UpdateAllUIs()
{
    for (const ActiveSkill id : state::allActiveSkills)
        UpdateSkillOpenClose(id);
}

// Adds the soul's bonus, or 0 when there is no such soul, and 0.05 for each bonus tier. A soul
// bonus of 0.1 with two tiers gives 0.2.
float SkillsOnScreen::GetSkillMaxCooldownDecrease() const
{
    constexpr float decreasePerTier = 0.05f;
    const state::Soul* soul = context.stats.GetSoul(state::SoulId::SkillsFortune);
    float decrease = soul != nullptr ? static_cast<float>(soul->initialBonus1) : 0;
    for (int tiers = CountBonusTiers(context.stats); tiers > 0; --tiers)
        decrease += decreasePerTier;
    return decrease;
}

// Minutes, then the seconds left over, each padded to two digits: 125 becomes "02:05".
std::string SkillsOnScreen::FormatTimer(float timeInSeconds)
{
    return fmt::format("{:02}:{:02}", WholeMinutes(timeInSeconds),
                       engine::SaturatingInt(std::fmod(timeInSeconds, secondsPerMinute)));
}

// DebuffThem and PhantomStrike need an enemy, and each asks a different object for it. The two
// buffs can be used with nobody near.
bool SkillsOnScreen::LacksEnemy(ActiveSkill skillId) const
{
    return (skillId == ActiveSkill::DebuffThem && weakenEnemy.GetEnemyCount() == 0) ||
           (skillId == ActiveSkill::PhantomStrike && playerAttack.IsNoEnemy());
}

void SkillsOnScreen::ShowNoEnemyHint()
{
    // Restarts the hint, so that a routine still waiting from the last one cannot hide the new one
    // early. The id is not cleared when a hint ends, so this also runs with the id of a finished
    // one.
    if (noEnemyCoroutine)
    {
        noEnemyObj.Hide();
        owner.Stop(*noEnemyCoroutine);
    }
    noEnemyCoroutine = owner.Start(NoEnemyObjAnim());
}

engine::Routine SkillsOnScreen::NoEnemyObjAnim()
{
    constexpr float hintSeconds = 0.5f;
    noEnemyObj.Show();
    co_await engine::Seconds{hintSeconds};
    noEnemyObj.Hide();
}

void SkillsOnScreen::CheckIfSkillActiveandDecreaseTimer()
{
    for (const ActiveSkill id : state::allActiveSkills)
    {
        state::Skill& skill = context.stats.GetSkill(id);
        shell::Label& icon = skillsUpIcons[Index(id)];
        // Decided before the count goes down: a skill with 1 left is still shown, now with 0, and
        // its icon goes on the next tick.
        icon.Show(skill.currentActiveTime > 0);
        if (skill.currentActiveTime > 0)
        {
            const float left = --skill.currentActiveTime;
            // From 60 up the text is in minutes: a count of 61 drops to 60 and reads in minutes,
            // the next tick gives 59 and reads in seconds.
            icon.SetText(left >= secondsPerMinute ? fmt::format("{}m", WholeMinutes(left)) : fmt::format("{}s", left));
        }
        else
        {
            // Reached on a tick that finds no time left, which is one tick after the count came
            // down to 0.
            context.stats.OnSkillUsedInvoke();
            skill.currentActiveTime = 0;
        }
        if (skill.currentCooldown > 0)
            --skill.currentCooldown;
        UpdateSkillOpenClose(id);
    }
}

// Draws one of three states: locked, cooling or ready. A locked skill shows the timer too, but
// empty and without text, and it never counts as cooling even if the record holds a cooldown for
// it.
void SkillsOnScreen::UpdateSkillOpenClose(ActiveSkill skillId)
{
    const state::Skill& skill = context.stats.GetSkill(skillId);
    SkillButton& button = skillsHolder[Index(skillId)];
    const bool isLocked = skill.level <= 0;
    const bool isCooling = !isLocked && skill.currentCooldown > 0;
    button.lockIcon.Show(isLocked);
    button.timer.Show(isLocked || isCooling);
    button.timer.SetText(isCooling ? FormatTimer(skill.currentCooldown) : "");
    button.timer.SetValue(isCooling ? skill.currentCooldown : 0, Cooldown(skill));
}

void SkillsOnScreen::InstantiateCooldownDecreasedObject(ActiveSkill skillId, int amount)
{
    skillsHolder[Index(skillId)].cooldownReduced.Post("<sprite=0>" + engine::FormatFixed(amount) + " s");
}

// A cooldown of 60 with a share of 0.2 gives 48. It serves both as the starting time in UseSkill
// and as the full length of the bar, so the two agree.
float SkillsOnScreen::Cooldown(const state::Skill& skill) const
{
    return skill.maxCooldown * (1 - GetSkillMaxCooldownDecrease());
}
}

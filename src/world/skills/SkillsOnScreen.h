#pragma once

#include "world/skills/PlayerSize.h"

namespace world
{
class CharacterAnimator;
class PlayerAttack;
class WeakenEnemy;

/// The skill bar: it starts the four active skills and counts down their effects and cooldowns in the record.
class SkillsOnScreen
{
public:
    SkillsOnScreen(shell::Context& context, Hero& hero, const CharacterAnimator& characterAnimator,
                   PlayerAttack& playerAttack, const WeakenEnemy& weakenEnemy);

    void UseSkill(state::ActiveSkill skillId);
    void UpdateAllUIs();

    /// The share by which a cooldown is shortened.
    float GetSkillMaxCooldownDecrease() const;

    /// "08:00"
    static std::string FormatTimer(float timeInSeconds);

    engine::Event<state::ActiveSkill> onSkillUsed;

private:
    struct SkillButton : shell::Button
    {
        using Button::Button;

        /// Its value is the share of the cooldown that is left.
        shell::Bar timer{*this, "timer"};
        shell::Panel lockIcon{*this, "lockIcon"};
        shell::Label cooldownReduced{*this, "cooldownReduced"};
    };

    bool LacksEnemy(state::ActiveSkill skillId) const;
    void ShowNoEnemyHint();
    engine::Routine NoEnemyObjAnim();
    void CheckIfSkillActiveandDecreaseTimer();
    void UpdateSkillOpenClose(state::ActiveSkill skillId);
    void InstantiateCooldownDecreasedObject(state::ActiveSkill skillId, int amount);
    float Cooldown(const state::Skill& skill) const;

    shell::Context& context;
    const CharacterAnimator& characterAnimator;
    PlayerAttack& playerAttack;
    const WeakenEnemy& weakenEnemy;
    SkillAura swordFlames;
    PlayerSize playerSize;
    float simpleTimer = 1;
    std::optional<engine::RoutineId> noEnemyCoroutine;

    shell::Rows<SkillButton> skillsHolder{context.ui.gameNormalUIHolderMain, "skillBar"};
    shell::Rows<shell::Label> skillsUpIcons{context.ui.gameNormalUIHolderMain, "skillEffects"};
    shell::Panel noEnemyObj{context.ui.gameNormalUIHolderMain, "noEnemy", shell::Initially::Hidden};
    engine::Owner owner{context.loop};
};
}

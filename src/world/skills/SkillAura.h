#pragma once

#include "engine/stage/Actors.h"
#include "shell/Context.h"

namespace world
{
class Hero;

/// How one of the two buffs shows on the hero: a burst when its wind-up ends, then particles for as long as the record
/// says that it is in effect, also after a restart.
class SkillAura
{
public:
    struct Effects
    {
        const char* burst;
        const char* behind;
        const char* inFront;
    };

    SkillAura(shell::Context& context, const Hero& hero, state::ActiveSkill skill, Effects effects);

    void OnSkillUsed();
    bool IsShown() const { return behind.isVisible; }

    engine::Event<bool> onShown;

private:
    engine::Routine WindUp();
    void Check();
    void Show(bool isShown);

    shell::Context& context;
    state::ActiveSkill skill;
    const char* burst;
    engine::Emitter behind;
    engine::Emitter inFront;
    bool isWindingUp = false;
    engine::Owner owner;
};
}

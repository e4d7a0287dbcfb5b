#pragma once

#include "engine/core/Owner.h"
#include "shell/Context.h"
#include "shell/widgets/Widgets.h"

namespace world
{
class Hero;

/// Celebrates a new level.
class LevelUp
{
public:
    LevelUp(shell::Context& context, const Hero& hero);

    /// A level that came with the offline reward is celebrated only once this is cleared, when its pop-up closes.
    void SetIsFromWelcomeBack(bool isWaiting) { isSentFromWelcomeBack = isWaiting; }

private:
    void OnlevelUpRequest(bool sentFromWelcomeBack);
    engine::Routine LevelUpNum();
    engine::Routine PlayBackground();

    shell::Context& context;
    const Hero& hero;
    bool isSentFromWelcomeBack = false;

    shell::Panel levelUpText{context.root, "levelUpText", shell::Initially::Hidden};
    shell::Panel levelUpBackground{context.root, "levelUpBackground", shell::Initially::Hidden};
    engine::Owner owner{context.loop};
};
}

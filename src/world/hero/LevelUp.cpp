/*
 * Answers each level-up request with a sound, an effect at the hero, a banner and a glow. A
 * request that came with the offline reward first waits, frame by frame, until
 * SetIsFromWelcomeBack clears the flag.
 */
#include "world/hero/LevelUp.h"

#include "engine/stage/Stage.h"
#include "world/Banners.h"
#include "world/hero/Hero.h"

namespace world
{
LevelUp::LevelUp(shell::Context& context, const Hero& hero) : context(context), hero(hero)
{
    owner.Listen(context.stats.onLevelUpRequest,
                 [this](int /*howManyLevel*/, bool sentFromWelcomeBack) { OnlevelUpRequest(sentFromWelcomeBack); });
}

void LevelUp::OnlevelUpRequest(bool sentFromWelcomeBack)
{
    isSentFromWelcomeBack = sentFromWelcomeBack;
    owner.Start(LevelUpNum());
}

engine::Routine LevelUp::LevelUpNum()
{
    while (isSentFromWelcomeBack)
        co_await engine::NextFrame{};
    context.sound.PlayLevelUpSound();
    // A hidden hero gets no effect, but sound and banner still come.
    if (hero.body.isActive)
        context.stage.Play("level-up", hero.body.position);
    levelUpText.Show();
    // Runs beside this routine, so glow and banner each keep their own duration.
    owner.Start(PlayBackground());
    co_await engine::Seconds{bannerSeconds};
    levelUpText.Hide();
    isSentFromWelcomeBack = false;
}

engine::Routine LevelUp::PlayBackground()
{
    levelUpBackground.Show();
    co_await engine::Seconds{glowSeconds};
    levelUpBackground.Hide();
}
}

/*
 * Announces a collected bonus with sound, text and a timed glow.
 */
#include "world/Banners.h"

namespace world
{
Banners::Banners(shell::Context& context) : context(context) {}

void Banners::PlayBonusCollectedAnim(std::string text)
{
    context.sound.PlayMapBonusCollectedSound();
    Announce(std::move(text));
    // A bonus 0.4 seconds into a glow doesn't prolong it: the first timer still hides it.
    if (bonusCollectedBackground.IsShown())
        return;
    bonusCollectedBackground.Show();
    owner.After(glowSeconds, [this] { bonusCollectedBackground.Hide(); });
}
}

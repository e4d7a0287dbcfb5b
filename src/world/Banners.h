#pragma once

#include "engine/core/Owner.h"
#include "shell/Context.h"
#include "shell/widgets/Widgets.h"

namespace world
{
/// How long an announcement stays, and how long the glow behind it.
inline constexpr float bannerSeconds = 2.5f;
inline constexpr float glowSeconds = 1;

/// The passing announcements above the fight: a slain boss, a collected map bonus, a caught bat.
class Banners
{
public:
    explicit Banners(shell::Context& context);

    /// Each text shows beside any that are still there.
    void Announce(std::string text) { bonusCollectedText.Post(std::move(text)); }

    /// Announces with the pickup sound and the glow.
    void PlayBonusCollectedAnim(std::string text);

private:
    shell::Context& context;
    shell::Panel banners{context.root, "banners"};
    shell::Label bonusCollectedText{banners, "bonusCollectedText"};
    shell::Panel bonusCollectedBackground{banners, "bonusCollectedBackground", shell::Initially::Hidden};
    engine::Owner owner{context.loop};
};
}

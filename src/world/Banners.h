#pragma once

#include "engine/core/Owner.h"
#include "shell/Context.h"
#include "shell/widgets/Widgets.h"

namespace world
{
/// The passing announcements above the fight: a slain boss, a collected map bonus, a caught bat.
class Banners
{
public:
    explicit Banners(shell::Context& context);

    /// Each text shows for 2.5 seconds, beside any that are still there.
    void Announce(std::string text) { bonusCollectedText.Post(std::move(text)); }

    /// Announces with the pickup sound and a second's glow.
    void PlayBonusCollectedAnim(std::string text);

private:
    shell::Context& context;
    shell::Panel banners{context.root, "banners"};
    shell::Label bonusCollectedText{banners, "bonusCollectedText"};
    shell::Panel bonusCollectedBackground{banners, "bonusCollectedBackground", shell::Initially::Hidden};
    engine::Owner owner{context.loop};
};
}

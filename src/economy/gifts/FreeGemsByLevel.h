#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Widgets.h"
#include "state/record/Ids.h"

namespace shell
{
struct Context;
}

namespace economy
{
/// Six gifts of gems for reaching hero levels. The HUD offers one at a time, strictly in order, and each pays once.
class FreeGemsByLevel
{
public:
    explicit FreeGemsByLevel(shell::Context& context);

    void GetFreeGems(state::LevelGift gift);

private:
    void CheckButton();

    shell::Context& context;
    shell::Button levelGemsButton;
    shell::Panel lockImage{levelGemsButton, "levelGiftLock"};
    engine::Owner owner;
};
}

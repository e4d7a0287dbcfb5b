#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Widgets.h"

namespace shell
{
struct Context;
}

namespace economy
{
/// The player's gems, for a screen that sells for them and covers the HUD's purse.
class GemBalance : private shell::Label
{
public:
    GemBalance(shell::Context& context, shell::Widget& parent);

private:
    engine::Owner owner;
};
}

#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Widgets.h"

namespace shell
{
struct Context;
}

namespace economy
{
/// The HUD's icons of the charges that are left.
class EnhancementOnScreen
{
public:
    explicit EnhancementOnScreen(shell::Context& context);

private:
    void CheckUpUI();

    shell::Context& context;
    shell::Rows<shell::Label> upIcons;
    engine::Owner owner;
};
}

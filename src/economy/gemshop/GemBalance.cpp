#include "economy/gemshop/GemBalance.h"

#include "engine/text/FormatNumber.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"

namespace economy
{
GemBalance::GemBalance(shell::Context& context, shell::Widget& parent)
    : Label(parent, "gemBalance"), owner(context.loop)
{
    const auto update = [this, &stats = context.stats]
    {
        // Rounded down, so that it never promises a price that the player is a fraction short of.
        Post(shell::WithIcon(engine::FormatGrouped(std::floor(stats.GetGem()))));
    };
    SetIcon("icons/gem");
    update();
    owner.Listen(context.stats.onGemUpdated, update);
}
}

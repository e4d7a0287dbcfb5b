/*
 * Shows a HUD icon with the number of charges for each enhancement that has some left. Icons and
 * the enhancements array share their index, and each use event redraws them all.
 */
#include "economy/tiers/EnhancementOnScreen.h"

#include "economy/tiers/Enhancements.h"
#include "engine/text/FormatNumber.h"
#include "shell/Context.h"

namespace economy
{
EnhancementOnScreen::EnhancementOnScreen(shell::Context& context)
    : context(context), upIcons(context.ui.gameNormalUIHolderMain, "enhancementIcons"), owner(context.loop)
{
    upIcons.Resize(enhancements.size());
    for (std::size_t i = 0; i < enhancements.size(); ++i)
        upIcons[i].SetIcon(shell::GetRewardIcon(enhancements.at(i).reward));
    // The event reports later changes only, so charges already held need this first draw.
    CheckUpUI();
    owner.Listen(context.stats.onEnhancementUsed, [this] { CheckUpUI(); });
}

void EnhancementOnScreen::CheckUpUI()
{
    for (std::size_t i = 0; i < enhancements.size(); ++i)
    {
        const float charges = context.stats.GetEnhancementCount(enhancements.at(i).type);
        upIcons[i].Show(charges > 0);
        // A hidden icon keeps its old text, which is replaced before it matters again.
        if (charges > 0)
            upIcons[i].SetText("X" + engine::GetNumberFormat(charges));
    }
}
}

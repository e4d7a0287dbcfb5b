/*
 * Builds the hero's name and tier texts from the record, and fills a bar from a current value and
 * its maximum.
 */
#include "shell/hud/StatusTexts.h"

#include "engine/text/FormatNumber.h"
#include "engine/text/Markup.h"
#include "shell/widgets/Texts.h"
#include "shell/widgets/Widgets.h"
#include "state/hub/StatsManager.h"

namespace shell
{
std::string UsernameText(const state::StatsManager& stats)
{
    // WithIcon comes last, so that PlainText handles the name alone and not the icon.
    return stats.GetIsUsernameChosen() ? WithIcon(engine::PlainText(stats.GetUsername())) : "";
}

std::string TierText(const state::StatsManager& stats)
{
    return "<sprite=0>Tier " + engine::FormatFixed(stats.GetCharacterTierLevel());
}

void ShowShare(Bar& bar, double current, double maximum)
{
    bar.SetText(engine::GetNumberFormat(current) + "/" + engine::GetNumberFormat(maximum));
    bar.SetValue(current, maximum);
}
}

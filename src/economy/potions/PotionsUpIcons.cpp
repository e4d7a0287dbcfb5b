/*
 * Keeps one HUD label for each potion and, once a second, lowers the running timers held in the
 * statistics and redraws the labels. A label gets its icon by position in state::allPotions but is
 * looked up by the id's index, so the two orders must agree.
 */
#include "economy/potions/PotionsUpIcons.h"

#include "economy/potions/PotionRules.h"
#include "engine/text/FormatNumber.h"
#include "shell/Context.h"

namespace economy
{
PotionsUpIcons::PotionsUpIcons(shell::Context& context)
    : stats(context.stats),
      icons(context.ui.gameNormalUIHolderMain, "potionsUpIcons",
            [](shell::Label& icon, int i) { icon.SetIcon(GetPotionIcon(state::allPotions.at(i))); }),
      owner(context.loop)
{
    icons.Resize(state::allPotions.size());
    // Draws the icons without waiting for the first tick; a running potion loses a second here
    // too.
    DecreasePotionTimer();
    owner.Every(1, [this] { DecreasePotionTimer(); });
}

void PotionsUpIcons::DecreasePotionTimer()
{
    for (const state::PotionId id : state::allPotions)
    {
        float& seconds = stats.GetPotion(id).activeTimer;
        shell::Label& icon = icons[engine::Index(id)];
        icon.Show(seconds > 0);
        if (seconds > 0)
        {
            // A timer at 60 drops to 59 and switches from minutes to seconds.
            seconds -= 1;
            icon.SetText(seconds >= 60 ? engine::FormatFixed(std::floor(seconds / 60)) + "m"
                                       : engine::FormatFixed(seconds) + "s");
        }
        else
        {
            // Adding nothing makes the hub announce the statistics without the potion.
            stats.AddPotionTimer(id, 0);
            // A fractional timer can pass zero, as 0.5 goes to -0.5, so the next tick puts it back
            // to 0.
            seconds = 0;
        }
    }
}
}

/*
 * Once a second, takes a second off each running boost and shows its icon with the time left, or
 * hides the icon when the boost is over. One table drives both the timers and the icons, so a
 * row's place in it is also its icon's place.
 */
#include "economy/gemshop/BoostsUpIcons.h"

#include "engine/text/FormatNumber.h"
#include "shell/Context.h"

namespace economy
{
namespace
{
using state::StatsManager;

struct BoostTimer
{
    const char* icon;
    float (StatsManager::*get)() const;
    void (StatsManager::*add)(float);
    void (StatsManager::*clear)();
};

constexpr std::array timers{
    BoostTimer{"icons/boost-drop", &StatsManager::GetPreciousItemDropChanceTime,
               &StatsManager::SetPreciousItemDropChanceTime, &StatsManager::SetPreciousItemDropChanceTimerToZero},
    BoostTimer{"icons/boost-coin", &StatsManager::GetCoinBoostTime, &StatsManager::SetCoinBoostTime,
               &StatsManager::SetCoinBoostTimeToZero},
};

// Above a minute only whole minutes show: 150 gives "2m", while exactly 60 still gives "60s".
std::string GetTimeText(float seconds)
{
    return seconds > 60 ? engine::FormatFixed(std::floor(seconds / 60)) + "m" : engine::FormatFixed(seconds) + "s";
}
}

BoostsUpIcons::BoostsUpIcons(shell::Context& context)
    : stats(context.stats), icons(context.ui.gameNormalUIHolderMain, "boostsUpIcons",
                                  [](shell::Label& icon, int i) { icon.SetIcon(timers.at(i).icon); }),
      owner(context.loop)
{
    icons.Resize(timers.size());
    DecreaseBoostTimers();
    owner.Every(1, [this] { DecreaseBoostTimers(); });
}

void BoostsUpIcons::DecreaseBoostTimers()
{
    for (std::size_t i = 0; i < timers.size(); ++i)
    {
        const BoostTimer& timer = timers[i];
        // The adder takes a signed amount. A timer at 0.5 still counts as running and drops to
        // -0.5; the next tick clears it to zero, so the shortfall is not taken from a boost bought
        // later.
        const bool isRunning = (stats.*timer.get)() > 0;
        icons[i].Show(isRunning);
        if (isRunning)
        {
            (stats.*timer.add)(-1);
            icons[i].SetText(GetTimeText((stats.*timer.get)()));
        }
        else
        {
            (stats.*timer.clear)();
        }
    }
}
}

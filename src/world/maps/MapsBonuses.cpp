/*
 * Carries events from the maps and the pickups into the bonus kept in `context.stats`, then
 * redraws the bar from it. Both handlers change the stats first and call UpdateTexts after, as the
 * bar reads its value back from there. The info window stands apart and changes nothing in the
 * stats.
 */
#include "world/maps/MapsBonuses.h"

#include "engine/text/FormatNumber.h"
#include "world/Banners.h"
#include "world/maps/MapBonusSpawner.h"
#include "world/maps/MapsController.h"

namespace world
{
MapsBonuses::MapsBonuses(shell::Context& context, MapsController& mapsController, MapBonusSpawner& mapBonusSpawner,
                         Banners& banners)
    : context(context), banners(banners)
{
    // Stays hidden until onMapChanged announces a farm map.
    mapBonusesHolder.Hide();
    owner.Listen(mapsController.onMapChanged, [this](MapType mapType) { ResetBonuses(mapType); });
    owner.Listen(mapBonusSpawner.onMapBonusCollected, [this] { IncraseBonuses(); });
}

void MapsBonuses::OpenInfo()
{
    infoScreen.Open();
    infoText.SetText("Every time you collect a map bonus, you get <color=green>%1 damage, armor, coin and exp "
                     "bonus.</color> However, if you leave the map your bonuses will be reset. (You can collect up to "
                     "<color=green>%" +
                     engine::FormatFixed(context.stats.GetTotalMapBonus()) + "</color> map bonus.)");
}

void MapsBonuses::CloseInfo()
{
    infoScreen.Close();
}

// The town and the game modes both arrive as MapType::other, so they hide the bar and take the
// absolute-zero reset. A farm map shows it and takes the plain reset, also when the player goes
// from one farm map to another.
void MapsBonuses::ResetBonuses(MapType mapType)
{
    mapBonusesHolder.Show(mapType == MapType::farm);
    if (mapType == MapType::farm)
        context.stats.ResetMapBonuses();
    else
        context.stats.ResetMapBonusesToAbsoluteZero();
    UpdateTexts();
}

void MapsBonuses::IncraseBonuses()
{
    context.stats.IncreaseMapBonuses();
    UpdateTexts();
    banners.PlayBonusCollectedAnim("Map bonuses are collected");
}

void MapsBonuses::UpdateTexts()
{
    // The four bonuses always move together, so one stands for all.
    const float bonus = context.stats.GetMapBonuses(state::MapBonus::Damage);
    mapBonusSlider.SetText("Map bonus: %" + engine::FormatFixed(bonus));
    mapBonusSlider.SetValue(bonus, context.stats.GetTotalMapBonus());
}
}

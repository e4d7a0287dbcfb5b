/*
 * Turns map changes and bonus pickups into a value in the stats and a bar on the HUD, with a
 * window that explains it.
 */
#pragma once

#include "shell/Context.h"
#include "shell/widgets/Window.h"
#include "world/maps/MapNumber.h"

namespace world
{
class Banners;
class MapBonusSpawner;
class MapsController;

/// Raises the map bonus with each pickup, resets it with each map, and shows it on the HUD.
class MapsBonuses
{
public:
    MapsBonuses(shell::Context& context, MapsController& mapsController, MapBonusSpawner& mapBonusSpawner,
                Banners& banners);

    void OpenInfo();
    void CloseInfo();

private:
    void ResetBonuses(MapType mapType);
    void IncraseBonuses();
    void UpdateTexts();

    // Has to stay above the widgets and the owner, since their initialisers read it and members
    // are built in the order of declaration.
    shell::Context& context;
    Banners& banners;

    shell::Button mapBonusesHolder{context.ui.gameNormalUIHolderMain, "mapBonus", [this] { OpenInfo(); }};
    shell::Bar mapBonusSlider{mapBonusesHolder, "mapBonusBar"};
    shell::Window infoScreen{context.root, "mapBonusInfo", context.sound};
    shell::Label infoText{infoScreen, "mapBonusInfoText"};
    shell::Button close{infoScreen, "mapBonusInfoClose", [this] { CloseInfo(); }};
    // Last, so that it is destroyed first, before the widgets its listeners use.
    engine::Owner owner{context.loop};
};
}

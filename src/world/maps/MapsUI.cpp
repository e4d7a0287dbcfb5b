/*
 * Joins each change of world to its banner. The banner runs as a routine of its own while the
 * controller switches at once, so the new map already stands when its name appears. Farm maps and
 * the town go through ChangeMap with its lock check, the modes through ChangeToMode without one.
 */
#include "world/maps/MapsUI.h"

#include "world/dungeons/DungeonRewards.h"
#include "world/maps/MapsController.h"

namespace world
{
using state::MapTier;

MapsUI::MapsUI(shell::Context& context, MapsController& mapsController, shell::Widget& teleportPanel,
               const EnemyCatalogue& catalogue)
    : context(context), mapsController(mapsController), panels{{{context, teleportPanel, catalogue, MapTier::One},
                                                                {context, teleportPanel, catalogue, MapTier::Two},
                                                                {context, teleportPanel, catalogue, MapTier::Three}}},
      dungeonList(context, panels.front().mapBackground, catalogue)
{
    panels.front().onOpened.Subscribe([this] { dungeonList.UpdateDungeonUI(); });
    for (MapPanel& panel : panels)
        panel.onMapTapped.Subscribe([this](MapPlace place) { ChangeMap(place.Number()); });
    context.ui.townButton.OnTap(owner.Guard([this] { GoTownUIOpen(); }));
}

void MapsUI::ChangeMap(int i)
{
    const MapPlace place = MapPlace::Of(i);
    MapPanel& panel = panels.at(engine::Index(place.tier));
    // Checked before the sound and the banner, so a tap on a locked map changes nothing.
    if (i != townMap && !panel.CanEnter(place.mapIndex))
        return;
    context.sound.PlayButtonSound();
    owner.Start(LoadingBanner(GetMapNames(place)));
    // The Yes button of this window does no more than call ChangeMap, so the window is put away
    // here.
    goBackTownBackground.Hide();
    panel.mapBackground.Hide();
    mapsController.ChangeMap(i);
}

void MapsUI::ChangeToSoloGlobaBossMap()
{
    ChangeToMode("Solo Boss", [this] { mapsController.EnterSoloGlobalBoss(); });
}

void MapsUI::ChangeToDungeonMap(int i)
{
    ChangeToMode(std::string(dungeonTables.at(i).name), [this, i] { mapsController.EnterDungeon(i); });
}

void MapsUI::ChangeToArenaMap()
{
    ChangeToMode("Arena", [this] { mapsController.EnterArena(); });
}

void MapsUI::ChangeToInfiniteRunMap()
{
    ChangeToMode("The Cave", [this] { mapsController.EnterInfiniteRunMap(); });
}

void MapsUI::GoTownUIOpen()
{
    goBackTownBackground.Open();
}

void MapsUI::GoBackTownUIClose()
{
    goBackTownBackground.Close();
}

void MapsUI::ChangeToMode(std::string name, const std::function<void()>& enter)
{
    owner.Start(LoadingBanner(std::move(name)));
    enter();
    // The dungeon list is built on the first panel's window, so that is the one to hide.
    panels.front().mapBackground.Hide();
}

// Takes the name by value: the routine outlives the call that starts it, and a reference could
// dangle after the first wait. The loading panel shows for 1 second and the name for the next 2,
// so 3 in all.
engine::Routine MapsUI::LoadingBanner(std::string name)
{
    constexpr float loadingSeconds = 1;
    constexpr float nameSeconds = 2;
    mapLoadingBackground.Show();
    co_await engine::Seconds{loadingSeconds};
    mapLoadingBackground.Hide();
    mapNameBackground.SetText(std::move(name));
    mapNameBackground.Show();
    co_await engine::Seconds{nameSeconds};
    mapNameBackground.Hide();
}
}

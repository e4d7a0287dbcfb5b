#pragma once

#include "shell/widgets/Window.h"
#include "world/maps/DungeonList.h"
#include "world/maps/MapPanel.h"

namespace world
{
class MapsController;

/// The map screens, and the road by which every feature changes the world: each switch here shows the loading banner.
class MapsUI
{
public:
    MapsUI(shell::Context& context, MapsController& mapsController, shell::Widget& teleportPanel,
           const EnemyCatalogue& catalogue);

    /// Takes a map number. Does nothing if that map is locked; the town never is.
    void ChangeMap(int i);

    // The modes make their own checks first.
    void ChangeToSoloGlobaBossMap();
    void ChangeToDungeonMap(int i);
    void ChangeToArenaMap();
    void ChangeToInfiniteRunMap();

    void GoTownUIOpen();
    void GoBackTownUIClose();

    DungeonList& GetDungeonList() { return dungeonList; }

private:
    void ChangeToMode(std::string name, const std::function<void()>& enter);
    engine::Routine LoadingBanner(std::string name);

    shell::Context& context;
    MapsController& mapsController;
    std::array<MapPanel, state::allMapTiers.size()> panels;
    DungeonList dungeonList;

    shell::Window goBackTownBackground{context.root, "goTown", context.sound};
    shell::Button yes{goBackTownBackground, "goTownYes", [this] { ChangeMap(townMap); }, shell::ButtonColor::Green};
    shell::Button no{goBackTownBackground, "goTownNo", [this] { GoBackTownUIClose(); }, shell::ButtonColor::Red};

    shell::Panel mapLoadingBackground{context.root, "mapLoading", shell::Initially::Hidden};
    shell::Label mapNameBackground{context.root, "mapName", shell::Initially::Hidden};
    engine::Owner owner{context.loop};
};
}

#pragma once

#include "shell/widgets/Widgets.h"

namespace world
{
/// The panels that the buildings show while the hero stands before them. Each screen that a building offers puts its
/// own button into that building's panel.
struct BuildingPanels
{
    explicit BuildingPanels(shell::Widget& root) : buildings(root, "buildings") {}

    shell::Panel buildings;

    shell::Panel popUpButtons{buildings, "mainBuilding", shell::Initially::Hidden};
    shell::Panel popUpPotionsButton{buildings, "potionsBuilding", shell::Initially::Hidden};
    shell::Panel popUpPetsButton{buildings, "petsBuilding", shell::Initially::Hidden};
    shell::Panel popUpArenaButton{buildings, "arenaBuilding", shell::Initially::Hidden};
    shell::Panel popUpTeleportButton{buildings, "teleportBuilding", shell::Initially::Hidden};
};
}

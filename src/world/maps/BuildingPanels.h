#pragma once

#include "shell/widgets/Widgets.h"

namespace world
{
/// The buttons that a building offers while the hero stands before it. The screens they open say what they do.
struct BuildingPanels
{
    explicit BuildingPanels(shell::Widget& root) : buildings(root, "buildings") {}

    shell::Panel buildings;

    shell::Panel popUpButtons{buildings, "mainBuilding", shell::Initially::Hidden};
    shell::Button marketButton{popUpButtons, "marketButton"};
    shell::Button inventoryButton{popUpButtons, "inventoryButton"};
    shell::Button booksButton{popUpButtons, "booksButton"};

    shell::Panel popUpPotionsButton{buildings, "potionsBuilding", shell::Initially::Hidden};
    shell::Button potionsButton{popUpPotionsButton, "potionsButton"};

    shell::Panel popUpPetsButton{buildings, "petsBuilding", shell::Initially::Hidden};
    shell::Button petsButton{popUpPetsButton, "petsButton"};

    shell::Panel popUpArenaButton{buildings, "arenaBuilding", shell::Initially::Hidden};
    shell::Button arenaButton{popUpArenaButton, "arenaButton"};

    /// The map screen adds a button for each tier.
    shell::Panel popUpTeleportButton{buildings, "teleportBuilding", shell::Initially::Hidden};
};
}

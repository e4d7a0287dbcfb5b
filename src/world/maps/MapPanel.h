#pragma once

#include "shell/Context.h"
#include "shell/widgets/Window.h"
#include "world/maps/MapNumber.h"

namespace world
{
struct EnemyCatalogue;

/// "Town", "Map 3" or "Map 3 - Tier 2".
std::string GetMapNames(MapPlace place);

/// The map screen of one tier, with the wise tree's button that opens it.
class MapPanel
{
public:
    MapPanel(shell::Context& context, shell::Widget& teleportPanel, const EnemyCatalogue& catalogue,
             state::MapTier tier);

    void OpenMapBackground();
    void CloseMapBackground();
    void ChooseMapUI(int tab);

    /// Whether the player may go to that map of this tier.
    bool CanEnter(int mapIndex) const;

    shell::Window mapBackground;
    engine::Event<> onOpened;
    engine::Event<MapPlace> onMapTapped;

private:
    struct Card : shell::Panel
    {
        using Panel::Panel;

        shell::Label name{*this, "name"};
        /// Its text is the landscape and its icon the mood.
        shell::Label scenery{*this, "scenery"};
        shell::Portrait boss{*this, "boss"};
        shell::Panel lock{*this, "lock"};
        shell::Button enter{*this, "enter"};
    };

    bool IsTierUnlocked() const;
    void UpdateUI();

    shell::Context& context;
    state::MapTier tier;
    shell::Button openButton;
    shell::Label title{mapBackground, "title"};
    shell::Tabs tabs;
    shell::Rows<Card> mapButtons{mapBackground, "mapList"};
    shell::Label lockedImage{mapBackground, "tierLocked"};
    shell::Button close{mapBackground, "close", [this] { CloseMapBackground(); }};
};
}

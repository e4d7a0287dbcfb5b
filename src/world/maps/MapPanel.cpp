/*
 * Builds the screen that offers one tier's maps, a card for each, and the button that opens it.
 * Names, scenery and bosses are set once in the constructor, while the locks and enter buttons
 * depend on progress and are rewritten by UpdateUI at each opening. Tapping a card's button raises
 * onMapTapped without asking CanEnter, so that check is left to the listener.
 */
#include "world/maps/MapPanel.h"

#include "world/enemies/EnemyCatalogue.h"

#include <fmt/core.h>

namespace world
{
namespace
{
using shell::ButtonColor;
using state::MapTier;

// The enum counts from 0, while widget names, titles and GetIsTierUnlocked use numbers from 1.
int TierNumber(MapTier tier)
{
    return static_cast<int>(tier) + 1;
}

std::vector<shell::Tabs::Tab> TabsOf(MapTier tier)
{
    std::vector<shell::Tabs::Tab> tabs{{"<sprite=0>Maps", "icons/map"}};
    // Dungeons belong to no tier, so their tab appears on the first tier's screen alone.
    if (tier == MapTier::One)
        tabs.push_back({"<sprite=0>Dungeons", "icons/dungeon"});
    return tabs;
}
}

std::string GetMapNames(MapPlace place)
{
    // The town is index 0 of the first tier and has to be caught before the general form. Index 3
    // gives "Map 3" in the first tier and "Map 3 - Tier 2" in the second.
    if (place.Number() == townMap)
        return "Town";
    return place.tier == MapTier::One ? fmt::format("Map {}", place.mapIndex)
                                      : fmt::format("Map {} - Tier {}", place.mapIndex, TierNumber(place.tier));
}

MapPanel::MapPanel(shell::Context& context, shell::Widget& teleportPanel, const EnemyCatalogue& catalogue, MapTier tier)
    : mapBackground(context.root, fmt::format("mapsTier{}", TierNumber(tier)), context.sound), context(context),
      tier(tier),
      openButton(teleportPanel, fmt::format("mapsTier{}Button", TierNumber(tier)), [this] { OpenMapBackground(); }),
      tabs(mapBackground, "tabs", TabsOf(tier), ButtonColor::LightBlue, [this](int tab) { ChooseMapUI(tab); })
{
    title.SetText(fmt::format("Tier {} Maps", TierNumber(tier)));
    lockedImage.SetText(fmt::format("Reach character tier {} to travel here.", TierNumber(tier)));
    mapButtons.Resize(state::mapsPerTier);
    // Map indices start at 1 because entry 0 of landscapes is the town, whereas cards start at 0:
    // map 1 takes card 0 and "meadow".
    for (int mapIndex = 1; mapIndex <= state::mapsPerTier; ++mapIndex)
    {
        const MapPlace place{tier, mapIndex};
        const engine::Look& boss = catalogue.Farm(tier, BossSlot(mapIndex)).look;
        Card& card = mapButtons[mapIndex - 1];
        card.name.SetText(GetMapNames(place));
        card.scenery.SetText(landscapes.at(mapIndex));
        card.scenery.SetIcon(moods.at(engine::Index(tier)));
        card.boss.SetFigure(boss.skeleton, boss.skins);
        card.enter.OnTap([this, place] { onMapTapped.Raise(place); });
    }
}

void MapPanel::OpenMapBackground()
{
    mapBackground.PopUp();
    UpdateUI();
    onOpened.Raise();
    // Each opening starts on the maps tab, whichever was chosen last, and plays the button sound
    // through this call.
    ChooseMapUI(0);
    lockedImage.Show(!IsTierUnlocked());
}

void MapPanel::CloseMapBackground()
{
    mapBackground.Close();
}

void MapPanel::ChooseMapUI(int tab)
{
    context.sound.PlayButtonSound();
    tabs.Choose(tab);
}

bool MapPanel::CanEnter(int mapIndex) const
{
    // Expects an index from 1, so map 3 reads flag 2. In a locked tier the flags are not read at
    // all.
    return IsTierUnlocked() && context.stats.GetMapBools(tier).at(mapIndex - 1);
}

bool MapPanel::IsTierUnlocked() const
{
    // The first tier is open from the start, without a look at the stats.
    return tier == MapTier::One || context.stats.GetIsTierUnlocked(TierNumber(tier));
}

void MapPanel::UpdateUI()
{
    for (int k = 0; k < mapButtons.Count(); ++k)
    {
        const bool isOpen = context.stats.GetMapBools(tier).at(k);
        Card& card = mapButtons[k];
        card.lock.Show(!isOpen);
        // Card k shows map k + 1, so k used as a map index names the map before it: the card of
        // map 3 has k = 2 and, while locked, reads "Complete Map 2" in the first tier.
        card.enter.SetText(isOpen ? "Enter" : "Complete " + GetMapNames({tier, k}));
        card.enter.SetOffered(isOpen, ButtonColor::Green);
    }
}
}

import QtQuick
import Tomewalker

// What the buildings offer.
Group {
    id: root

    BuildingPanel {
        widget: root.at("mainBuilding")

        BuildingButton { widget: root.at("marketButton"); icon: "icons/market"; caption: "Market" }
        BuildingButton { widget: root.at("inventoryButton"); icon: "icons/inventory"; caption: "Inventory" }
        BuildingButton { widget: root.at("booksButton"); icon: "icons/book"; caption: "Books" }
    }
    BuildingPanel {
        widget: root.at("potionsBuilding")

        BuildingButton { widget: root.at("potionsButton"); icon: "icons/potion"; caption: "Potions" }
    }
    BuildingPanel {
        widget: root.at("petsBuilding")

        BuildingButton { widget: root.at("petsButton"); icon: "icons/pets"; caption: "Pets" }
    }
    BuildingPanel {
        widget: root.at("arenaBuilding")

        BuildingButton { widget: root.at("arenaButton"); icon: "icons/arena"; caption: "Arena" }
    }
    BuildingPanel {
        widget: root.at("teleportBuilding")

        BuildingButton { widget: root.at("mapsTier1Button"); icon: "icons/teleport"; caption: "Tier 1"; hue: Theme.LightBlue }
        BuildingButton { widget: root.at("mapsTier2Button"); icon: "icons/teleport"; caption: "Tier 2"; hue: Theme.Orange }
        BuildingButton { widget: root.at("mapsTier3Button"); icon: "icons/teleport"; caption: "Tier 3"; hue: Theme.Purple }
    }
}

import QtQuick
import Tomewalker

Group {
    id: root

    anchors.fill: parent

    Modal {
        title: "Inventory"
        close: root.at("inventoryClose")

        HeroStand {
            id: stand
            width: 420
            height: strip.y - 10
            screen: root.widget
        }
        Tabs {
            id: tabs
            x: stand.width + 12
            width: parent.width - x
            spacing: 4
            widget: root.at("inventoryTabs")
        }
        Strip {
            id: strip
            anchors.bottom: parent.bottom
            width: parent.width
            height: 104
            lip: 0

            ItemPanel {
                width: mergeAll.x - 12
                height: strip.height
                widget: root.at("itemPanel")
            }
            StonePanel {
                width: strip.width - 12
                height: strip.height
                widget: root.at("stonePanel")
            }
            PriceButton {
                id: mergeAll
                x: strip.width - width - 12
                y: 10
                width: 196
                widget: root.at("mergeAll")
                price: root.at("mergePrice")
            }
        }
        // Last, so that a dragged item passes over all the rest.
        Inset {
            x: tabs.x
            y: tabs.height + 8
            width: tabs.width
            height: stand.height - y

            InventoryGrid {
                leaving: (root.parent as LazyScreen)?.leaving ?? false
                x: 9
                y: 15
                widget: root.at("inventorySlots")
            }
            StoneGrid {
                x: 12
                y: 14
                widget: root.at("stoneSlots")
            }
        }
    }
    Item {
        anchors.fill: parent

        LazyScreen { widget: root.at("itemSale"); layout: "SellConfirmation" }
        LazyScreen { widget: root.at("stoneSale"); layout: "SellConfirmation" }
    }
}

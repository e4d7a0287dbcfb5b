import QtQuick
import Tomewalker

Modal {
    id: root

    readonly property Widget item: at("offeredItem")

    title: "Buy"
    close: at("buyClose")
    panelWidth: 720
    panelHeight: 436

    Strip {
        y: 6
        width: parent.width
        height: 246

        Showcase {
            anchors.centerIn: frame
            width: 200
            height: 200
        }
        Frame {
            id: frame
            x: 46
            y: 36
            width: 168
            height: 168
            showsStars: false
            icon: root.item.icon
            stars: root.item.value
        }
        Column {
            x: 270
            y: 34
            width: parent.width - x - 16
            spacing: 10

            Label {
                width: parent.width
                size: 38
                widget: root.at("offeredName")
            }
            RarityStars { lit: root.item.value }
            Row {
                spacing: 10

                Picture {
                    size: 52
                    widget: root.at("offeredBonusIcon")
                }
                Label {
                    height: 52
                    size: 36
                    baseColor: Theme.lime
                    widget: root.at("offeredBonus")
                }
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 24

        PriceButton { width: 290; widget: root.at("buy"); price: root.at("buyPrice") }
        PriceButton { width: 290; widget: root.at("buyMax"); price: root.at("buyMaxPrice") }
    }
}

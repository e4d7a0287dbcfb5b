pragma ComponentBehavior: Bound

import QtQuick
import Tomewalker

TierPanel {
    id: root

    title: "Exchange"
    hint: "Trade the precious stones that enemies drop."
    currency: "icons/coin"

    ScrollList {
        id: list

        anchors.fill: parent
        widget: root.at("exchangeRows")
        columns: 3
        spacing: 12
        rowHeight: height

        delegate: Group {
            id: card

            required property int index

            width: list.rowWidth
            height: list.rowHeight
            widget: list.row(index)

            Strip { anchors.fill: parent }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                widget: card.at("nameText")
                size: 34
                baseColor: Theme.gold
            }
            Frame {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 62
                width: 148
                height: 148
                stars: card.index + 1
                showsStars: false
                icon: card.at("granted").icon

                Sparkles {
                    anchors.centerIn: parent
                    widget: card.at("granted")
                    objectName: ""
                    reach: 130
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 216
                widget: card.at("granted")
                size: 22
            }
            Plate {
                x: 16
                y: 256
                width: parent.width - 32
                height: 140
                outline: 0

                Picture { x: 16; y: 10; size: 60; source: card.at("paid").icon }
                Label { x: 90; y: 4; size: 30; widget: card.at("stonePrice") }
                Label { x: 90; y: 42; width: parent.width - 100; size: 22; baseColor: Theme.inset; widget: card.at("paid") }
                Picture { x: 22; y: 82; size: 48; source: "icons/coin" }
                Label { x: 90; y: 84; size: 30; baseColor: Theme.gold; widget: card.at("coinPrice") }
            }
            Button {
                x: 16
                y: parent.height - height - 20
                width: parent.width - 32
                widget: card.at("exchangeButton")
                text: "Exchange"
            }
        }
    }
}

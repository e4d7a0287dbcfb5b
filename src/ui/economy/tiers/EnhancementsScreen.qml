pragma ComponentBehavior: Bound

import QtQuick
import Tomewalker

TierPanel {
    id: root

    title: "Enhancements"
    hint: "Choose an enhancement, then how many pearls to use."
    currency: "icons/stone-17"

    ScrollList {
        id: list

        anchors.fill: parent
        anchors.bottomMargin: footer.height + 12
        widget: root.at("enhancementChoices")
        columns: 2
        spacing: 12
        rowHeight: height

        delegate: Group {
            id: card

            required property int index
            readonly property Widget button: at("chooseButton")

            width: list.rowWidth
            height: list.rowHeight
            widget: list.row(index)

            Strip {
                anchors.fill: parent
                outline: card.button.selected ? 7 : 3.5
                outlineColor: card.button.selected ? Theme.faces[Theme.Green] : Theme.ink
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16
                widget: card.at("nameText")
                size: 34
                baseColor: Theme.gold
            }
            Frame {
                x: 28
                y: 80
                width: 168
                height: 168
                stars: 3 - card.index
                showsStars: false
                icon: card.at("icon").icon

                Picture {
                    x: parent.width - 40
                    y: -16
                    size: 56
                    visible: card.button.selected
                    source: "icons/check"
                }
            }
            Label {
                x: 220
                y: 80
                width: parent.width - x - 24
                height: 104
                widget: card.at("descriptionText")
                wrap: true
            }
            Well {
                x: 220
                y: 198
                width: parent.width - x - 28
                widget: card.at("countText")
                size: 26
            }
            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - 24
                width: 280
                widget: card.button
            }
        }
    }

    Inset {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: 120

        Well {
            anchors.verticalCenter: parent.verticalCenter
            x: 20
            width: 240
            widget: root.at("pearlsUseText")
            size: 28
        }
        Slider {
            anchors.verticalCenter: parent.verticalCenter
            x: 276
            width: parent.width - 536
            widget: root.at("pearlSlider")
            hue: Theme.Purple
            icon: root.currency
            knobSize: 76
        }
        Button {
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - 20
            widget: root.at("usePearls")
            text: "Use"
        }
    }
}

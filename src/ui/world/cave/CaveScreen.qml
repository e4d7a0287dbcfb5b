import QtQuick
import Tomewalker

// Bats into runes on the left, and a rune into a run on the right.
Modal {
    id: root

    title: "The Cave"
    close: at("caveClose")
    panelWidth: 1060
    panelHeight: 600

    Inset {
        id: bats
        y: 14
        width: 440
        height: parent.height - y

        Showcase {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            width: 200
            height: 200
            source: "icons/bat-rune"
        }
        Paragraph {
            x: 20
            y: 226
            width: parent.width - 40
            size: 24
            text: "Catch the bats over the maps.\nA full bar makes one bat rune."
        }
        Bar {
            x: 62
            y: 326
            width: 346
            height: 46
            widget: root.at("batExp")
            hue: Theme.Purple
            size: 28

            Picture { anchors.verticalCenter: parent.verticalCenter; x: -46; size: 84; source: "icons/bat" }
        }
        Button {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            width: 260
            height: 92
            widget: root.at("batCollect")
            text: "Collect"
        }
    }
    Inset {
        x: bats.width + 16
        y: bats.y
        width: parent.width - x
        height: bats.height

        LandscapeView {
            x: 14
            y: 18
            width: parent.width - 28
            height: 198
            landscape: "cave"

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                spacing: 26

                Picture { y: 50; source: "icons/gem-green" }
                Picture { size: 120; source: "icons/stone-18" }
                Picture { y: 50; source: "icons/gem-purple" }
            }
        }
        Paragraph {
            x: 20
            y: 226
            width: parent.width - 40
            size: 24
            text: "Run as far as you can for chests and gems. Falling in the cave costs no coins."
        }
        Purse {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 321
            width: 420
            widget: root.at("batRunesOwned")
            icon: "icons/bat-rune"
        }
        Button {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            width: 260
            height: 92
            widget: root.at("caveEnter")
            caption: "Enter"
            text: "<sprite=0>1"
            icon: "icons/bat-rune"
        }
    }
}

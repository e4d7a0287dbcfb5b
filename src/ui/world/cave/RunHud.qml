pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// A cave run: health, loot and distance along the top, the way out and the boosts along the bottom.
Group {
    id: root

    readonly property Widget boosts: at("runBoosts")

    Bar {
        x: 40
        y: 14
        width: 310
        height: 42
        widget: root.at("runHealth")
        hue: Theme.Red

        Picture { anchors.verticalCenter: parent.verticalCenter; x: -38; source: "icons/health" }
    }
    Bar {
        id: pieces
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 400
        height: 42
        widget: root.at("runPieces")

        Picture { anchors.verticalCenter: parent.verticalCenter; x: -34; size: 58; source: "icons/gem-green" }
        Picture {
            anchors.verticalCenter: parent.verticalCenter
            x: 4 + (pieces.width - 8) * pieces.value - size / 2
            size: 52
            widget: pieces.at("runPiecesSpark")
            source: "particles/spark"
            rotation: 1440 * pieces.value
        }
        Picture {
            anchors.verticalCenter: parent.verticalCenter
            x: pieces.width - 32
            size: 70
            source: "icons/stone-18"

            Sparkles { anchors.centerIn: parent; widget: root.at("runChests"); objectName: "" }
        }
    }
    Label {
        y: 68
        width: parent.width
        widget: root.at("runDistance")
        size: 30
        align: Qt.AlignHCenter
    }
    Row {
        anchors.right: parent.right
        y: 7
        spacing: 10

        Purse { width: 150; widget: root.at("runChests"); icon: "icons/stone-18" }
        Purse { width: 172; widget: root.at("runGems"); icon: "icons/gem" }
    }

    HudButton { anchors.bottom: parent.bottom; widget: root.at("runLeave"); icon: "icons/town"; caption: "Leave" }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 6 }
        spacing: 18

        Repeater {
            model: root.boosts.count

            Pressable {
                id: boost

                required property int index

                width: 280
                widget: root.boosts.row(index)

                ButtonFace { hue: boost.widget.color }
                Picture { x: 14; y: 8; source: boost.widget.icon }
                Label {
                    x: 80
                    width: boost.width - x - 14
                    height: boost.height - 10
                    text: boost.widget.text
                    size: 26
                    align: Qt.AlignHCenter
                    baseColor: "white"
                }
                Picture {
                    x: boost.width - 42
                    y: -20
                    size: 48
                    rotation: 10
                    widget: boost.at("adMark")
                    source: "icons/ad"
                }
            }
        }
    }
}

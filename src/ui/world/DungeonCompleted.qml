pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// What the dungeon paid, and the ways on from there.
Modal {
    id: root

    readonly property Widget prizes: at("dungeonPrizes")

    title: "Dungeon Completed!"
    panelWidth: 900
    panelHeight: 500

    Alcove {
        y: 14
        width: 278
        height: 290
        isFestive: true

        Showcase { anchors.centerIn: parent; width: 210; height: 210; source: root.prizes.row(root.prizes.count - 1).icon }
    }
    Inset {
        x: 290
        y: 14
        width: parent.width - x
        height: 290

        Grid {
            anchors.centerIn: parent
            columns: 2
            spacing: 14

            Repeater {
                model: root.prizes.count

                Strip {
                    id: prize

                    required property int index

                    width: 250
                    height: 72

                    Label {
                        x: 20
                        width: prize.width - 30
                        height: prize.height - 4
                        widget: root.prizes.row(prize.index)
                        size: 36
                    }
                }
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 24

        Button { width: 250; height: 96; widget: root.at("dungeonClose"); text: "Go to Town"; hue: Theme.LightBlue }
        Button { width: 250; height: 96; widget: root.at("dungeonBuyKey"); caption: "Buy a Key"; icon: "icons/gem" }
        Button { width: 250; height: 96; widget: root.at("dungeonEnterAgain"); caption: "Enter Again" }
    }
}

import QtQuick
import Tomewalker

// What the run paid, and the ways on from there.
Modal {
    id: root

    component Loot: Alcove {
        property alias source: showcase.source
        property alias name: name.text
        property alias amount: amount.widget

        width: 350
        height: 330
        isFestive: true

        Showcase {
            id: showcase
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            width: 200
            height: 200
        }
        Strip {
            x: 14
            y: parent.height - height - 14
            width: parent.width - 28
            height: 76

            Label { id: name; x: 20; height: parent.height - 6; size: 30 }
            Label {
                id: amount
                x: 140
                width: parent.width - x - 20
                height: parent.height - 6
                size: 44
                align: Qt.AlignRight
                baseColor: Theme.gold
            }
        }
    }

    title: "Run Completed!"
    panelWidth: 780
    panelHeight: 546

    Row {
        y: 14
        spacing: 20

        Loot { source: "icons/stone-18"; name: "Chests"; amount: root.at("runEndChests") }
        Loot { source: "icons/gem"; name: "Gems"; amount: root.at("runEndGems") }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 90

        Button { width: 280; height: 96; widget: root.at("runGoTown"); text: "Go to Town" }
        Button {
            width: 280
            height: 96
            widget: root.at("runEnterAgain")
            caption: "Enter Again"
            text: "<sprite=0>1"
            icon: "icons/bat-rune"
        }
    }
}

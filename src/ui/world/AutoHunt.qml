import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Auto Hunt"
    close: at("autoHuntClose")
    panelWidth: 860
    panelHeight: 500

    Strip {
        y: 10
        width: parent.width
        height: 124

        Picture {
            x: 22
            y: 12
            size: 92
            source: "icons/auto"
        }
        Label {
            x: 134
            width: parent.width - x - 20
            height: parent.height - 6
            visible: !running.visible
            wrap: true
            text: "Your hero patrols the map and fights on his own. He leaves the boss to you."
        }
        Label {
            id: running
            x: 134
            height: parent.height - 6
            widget: root.at("autoHuntActive")
            text: "Auto hunt is active!"
            size: 38
            baseColor: Theme.lime
        }
    }
    Inset {
        y: 146
        width: parent.width
        height: 170

        Picture {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            size: 112
            source: "pets/pet-4"
        }
        Paragraph {
            x: 140
            y: 8
            width: parent.width - x - 16
            height: parent.height - 12
            widget: root.at("autoHuntInfo")
            size: 26
            align: Qt.AlignLeft
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 24

        Button { width: 300; widget: root.at("autoHuntBatterySaver"); text: "<sprite=0>Battery Saver"; icon: "icons/battery" }
        Button { width: 300; widget: root.at("autoHuntSwitch") }
    }
}

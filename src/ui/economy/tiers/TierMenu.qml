import QtQuick
import Tomewalker

Modal {
    id: root

    component Entry: Pressable {
        id: entry

        property string icon
        property string caption

        width: 236
        height: 268

        ButtonFace {
            hue: entry.widget.color
            radius: 26
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            size: 200
            source: "ui/rays"
            detail: 0.5
            opacity: 0.45
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36
            size: 140
            source: entry.icon
        }
        Label {
            x: 8
            y: 198
            width: parent.width - 16
            text: entry.caption
            size: 28
            align: Qt.AlignHCenter
            baseColor: "white"
        }
    }

    title: "Tier Upgrades"
    close: at("tierMenuClose")
    panelWidth: 1072
    panelHeight: 372

    Row {
        anchors.centerIn: parent
        spacing: 16

        Entry { widget: root.at("openExchange"); icon: "icons/exchange"; caption: "Exchange" }
        Entry { widget: root.at("openCraft"); icon: "icons/craft"; caption: "Craft" }
        Entry { widget: root.at("openSouls"); icon: "icons/stone-16"; caption: "Souls" }
        Entry { widget: root.at("openEnhancements"); icon: "icons/stone-17"; caption: "Enhancements" }
    }
}

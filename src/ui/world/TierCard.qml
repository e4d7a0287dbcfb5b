import QtQuick
import Tomewalker

// One character tier on the skills screen.
Group {
    id: root

    readonly property bool isLocked: at("lock").shown

    Strip { anchors.fill: parent }
    Picture {
        anchors.centerIn: crown
        visible: !root.isLocked
        size: 230
        source: "ui/rays"
        detail: 0.5
        tint: "#FFC13B"
        opacity: 0.5
    }
    Picture {
        id: crown

        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        size: 140
        source: "icons/tier"
        tint: root.isLocked ? "#B054384C" : "transparent"
    }
    Picture {
        anchors.centerIn: crown
        widget: root.at("lock")
        size: 72
        source: "icons/lock"
    }
    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 168
        width: 64
        widget: root.at("numberText")
        size: 32
        baseColor: Theme.gold
    }
    Button {
        x: parent.width - width - 12
        y: 12
        width: 60
        height: 60
        widget: root.at("infoButton")
        icon: "icons/info"
    }
    Label {
        x: 8
        y: 230
        width: parent.width - 16
        widget: root.at("levelText")
        size: 22
        align: Qt.AlignHCenter
        baseColor: Theme.gold
    }
    Label {
        x: 16
        y: 268
        width: parent.width - 32
        height: 96
        widget: root.at("descriptionText")
        size: 22
        wrap: true
        align: Qt.AlignHCenter
    }
    Button {
        x: 16
        y: parent.height - height - 20
        width: parent.width - 32
        widget: root.at("upgradeButton")
        icon: "icons/coin"
        size: 28
    }
}

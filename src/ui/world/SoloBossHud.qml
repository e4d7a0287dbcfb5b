import QtQuick
import Tomewalker

// The fight's countdown at the top, and the damage so far where the buttons of normal play would be.
Group {
    id: root

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: 150
        padding: 30
        widget: root.at("soloBossTimer")
        size: 38

        Picture { anchors.verticalCenter: parent.verticalCenter; x: -26; source: "icons/clock" }
    }
    Well {
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 64; bottomMargin: 26 }
        width: 560
        padding: 40
        widget: root.at("soloBossDamage")
        size: 32
        baseColor: Theme.gold

        Picture { anchors.verticalCenter: parent.verticalCenter; x: -36; size: 80; source: "icons/solo-boss" }
    }
}

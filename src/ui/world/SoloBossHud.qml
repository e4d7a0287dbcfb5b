import QtQuick
import Tomewalker

// The fight's countdown at the top, and the damage so far where the buttons of normal play would be.
Group {
    id: root

    Purse {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 170
        height: 66
        widget: root.at("soloBossTimer")
        icon: "icons/clock"
        size: 38
    }
    Purse {
        anchors { left: parent.left; bottom: parent.bottom; margins: 18 }
        width: 600
        height: 74
        widget: root.at("soloBossDamage")
        icon: "icons/solo-boss"
        size: 32
        baseColor: Theme.gold
    }
}

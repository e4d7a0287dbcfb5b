import QtQuick
import Tomewalker

// The two fighters' plates along the top, and the countdown or the way out along the bottom.
Group {
    id: root

    readonly property real plateWidth: Math.min(Math.floor(width / 2) - 56, 560)

    anchors { fill: parent; margins: 14 }

    FighterPlate { x: versus.x - width - 8; width: root.plateWidth; widget: root.at("ownFighter") }
    FighterPlate { x: versus.x + versus.width + 8; width: root.plateWidth; widget: root.at("opponentFighter"); mirrored: true }
    Picture {
        id: versus
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        size: 96
        source: "icons/arena"
    }
    Well {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        widget: root.at("fightCountdown")
        size: 48
        padding: 40
    }
    Button {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 240
        widget: root.at("giveUpButton")
        text: "<sprite=0>Give Up"
        icon: "icons/lose"
    }
}

import QtQuick
import Tomewalker

// Covers a change of world, and melts away once it is over.
Group {
    id: root

    anchors.fill: parent
    visible: widget.shown || opacity > 0
    opacity: widget.shown ? 1 : 0

    Behavior on opacity {
        enabled: root.opacity === 1

        NumberAnimation { duration: 200 }
    }

    Rectangle {
        anchors.fill: parent
        color: "#2A1B38"

        Blocker { enabled: root.widget.shown }
    }
    Picture {
        anchors.centerIn: portal
        size: 380
        source: "ui/rays"
        detail: 0.5
        tint: "#7C58B0"

        RotationAnimation on rotation {
            running: root.visible
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 6000
        }
    }
    Picture {
        id: portal
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        size: 170
        source: "icons/teleport"
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: portal.y + 250
        text: "Loading..."
        size: 38
    }
}

import QtQuick
import Tomewalker

// The game's emblem and name.
Item {
    id: root

    implicitWidth: name.width
    implicitHeight: 262

    Art {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        width: 234
        height: 180
        source: "ui/logo"

        SequentialAnimation on y {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { to: 8; duration: 1600; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 1600; easing.type: Easing.InOutSine }
        }
    }
    Label {
        id: name
        y: 150
        text: "Tomewalker"
        size: 88
        baseColor: Theme.faces[Theme.Yellow]
    }
}

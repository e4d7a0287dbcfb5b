import QtQuick
import Tomewalker

// A hand that points at the middle of its parent's top edge, or from the side that `rotation` turns it to.
Group {
    id: root

    // From the parent's middle to the fingertip.
    property real distance: parent ? parent.height / 2 - 8 : 0

    anchors.centerIn: parent

    Picture {
        id: glove

        property real lift

        x: -size / 2
        y: -root.distance - size - lift
        size: 84
        source: "icons/hand"

        SequentialAnimation on lift {
            running: glove.visible
            loops: Animation.Infinite

            NumberAnimation { to: 22; duration: 420; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0; duration: 300; easing.type: Easing.InQuad }
        }
    }
}

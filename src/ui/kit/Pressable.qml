import QtQuick
import Tomewalker

// Anything that can be tapped. Its children squash under the finger.
Group {
    id: root

    default property alias content: body.data
    readonly property alias touch: touch
    signal tapped

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    enabled: !widget || widget.enabled

    TouchArea {
        id: touch
        parent: root
        onClicked: {
            root.tapped()
            if (root.widget)
                root.widget.tap()
        }
    }
    Item {
        id: body
        parent: root
        anchors.fill: parent
        scale: touch.containsPress ? 0.92 : 1

        Behavior on scale {
            NumberAnimation { duration: 110; easing.type: Easing.OutBack; easing.overshoot: 3 }
        }
    }
}

import QtQuick
import Tomewalker

// Half of the screen. It takes a finger of its own, so that another can use a skill meanwhile.
Group {
    id: root

    MultiPointTouchArea {
        readonly property bool isControl: true

        anchors.fill: parent
        maximumTouchPoints: 1
        touchPoints: TouchPoint {
            onPressedChanged: root.widget.hold(pressed)
        }
    }
}

import QtQuick
import Tomewalker

// Makes its parent a control. It is never smaller than a fingertip, even where the drawing is.
MouseArea {
    readonly property bool isControl: true

    anchors.centerIn: parent
    width: Math.max(parent.width, Theme.touchSize)
    height: Math.max(parent.height, Theme.touchSize)
    drag.smoothed: false
}

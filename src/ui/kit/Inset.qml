import QtQuick
import Tomewalker

// A shallow tray in the parchment.
Rectangle {
    radius: 20
    color: Theme.insetEdge

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 6
        radius: parent.radius
        color: Theme.inset
    }
}

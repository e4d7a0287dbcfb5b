import QtQuick
import Tomewalker

// The white that fades from a merged item.
Plate {
    id: root

    // Made by an OnDemand, which counts the plays and learns when it runs.
    property int plays

    onPlaysChanged: fade.restart()

    visible: opacity > 0
    opacity: 0
    color: "white"
    outline: 0
    radius: 16

    NumberAnimation { id: fade; target: root; property: "opacity"; from: 0.95; to: 0; duration: 240 }
    Binding {
        target: root.parent
        property: "running"
        value: fade.running
    }
}

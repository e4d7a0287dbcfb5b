import QtQuick
import Tomewalker

// The white that fades from a merged item.
Plate {
    id: root

    readonly property alias running: fade.running

    function play() {
        fade.restart()
    }

    visible: opacity > 0
    opacity: 0
    color: "white"
    outline: 0
    radius: 16

    NumberAnimation { id: fade; target: root; property: "opacity"; from: 0.95; to: 0; duration: 240 }
}

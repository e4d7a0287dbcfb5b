import QtQuick
import Tomewalker

// The rays that turn and fade behind a merged item.
Picture {
    id: root

    // Made by an OnDemand, which counts the plays and learns when it runs.
    property int plays

    onPlaysChanged: spin.restart()

    size: 256
    visible: spin.running
    source: "ui/rays"
    detail: 0.5
    tint: "#FFB52B"

    ParallelAnimation {
        id: spin

        NumberAnimation { target: root; property: "scale"; from: 0.5; to: 1.3; duration: 500; easing.type: Easing.OutCubic }
        NumberAnimation { target: root; property: "rotation"; from: 0; to: 40; duration: 500 }
        NumberAnimation { target: root; property: "opacity"; from: 1; to: 0; duration: 500; easing.type: Easing.InQuad }
    }
    Binding {
        target: root.parent
        property: "running"
        value: spin.running
    }
}

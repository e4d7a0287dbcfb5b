pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// A burst of stars around this point, on `play()` or when its widget pulses.
Group {
    id: root

    property real reach: 80
    property real progress: 1
    // The stars are made at the first burst and kept: a prize bursts at each change, and making them anew every time
    // would slow down those frames.
    property bool isMade: false

    function play() {
        isMade = true
        burst.restart()
    }

    // Hidden until the first burst, so that the touches, the groups and the renderer that look through a screen's items
    // pass it by.
    visible: isMade && (!widget || widget.shown)
    z: 1
    onPulsed: play()

    Repeater {
        model: root.isMade ? 10 : 0

        Picture {
            required property int index
            readonly property real angle: index * Math.PI / 5 + 0.3
            readonly property real distance: root.reach * root.progress * (index % 2 ? 1 : 0.7)

            visible: burst.running
            x: Math.cos(angle) * distance - size / 2
            y: Math.sin(angle) * distance - size / 2
            size: 34
            scale: 1.3 - root.progress
            opacity: Math.min(1, 4 * (1 - root.progress))
            source: index % 2 ? "particles/spark" : "particles/star"
            tint: index % 2 ? "white" : Theme.gold
        }
    }
    NumberAnimation {
        id: burst
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutCubic
    }
}

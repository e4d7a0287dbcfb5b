pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// On `play()`, throws confetti up from this point and lets it flutter down.
Item {
    id: root

    property real reach: 420
    property real progress: 1
    readonly property var hues: [Theme.Yellow, Theme.Red, Theme.LightBlue, Theme.Green, Theme.Purple]

    function play() {
        flight.restart()
    }

    Repeater {
        model: flight.running ? 6 * root.hues.length : 0

        Picture {
            required property int index
            // Steps of irrational size scatter the pieces evenly, and the same way every time.
            readonly property real side: 2 * (index * 0.7549 % 1) - 1
            readonly property real lift: index * 0.5698 % 1
            readonly property real thrown: 1 - Math.pow(1 - root.progress, 4)

            x: side * root.reach * thrown - size / 2
            y: root.reach * (0.9 * root.progress * root.progress - (0.7 * lift - 0.05) * thrown) - size / 2
            size: 30
            rotation: index * 47 + side * 720 * root.progress
            opacity: Math.min(1, 4 * (1 - root.progress))
            source: "particles/confetti"
            tint: Theme.faces[root.hues[Math.floor(index / 6)]]
        }
    }
    NumberAnimation {
        id: flight
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 1500
    }
}

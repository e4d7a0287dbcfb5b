import QtQuick
import Tomewalker

// A bar with a knob that follows the finger.
Group {
    id: root

    property alias hue: track.hue
    property alias icon: knob.icon
    property real knobSize: 64
    // Whether a touch away from the knob moves it there.
    property bool jumps: true
    readonly property real value: widget ? widget.value : 0

    implicitWidth: 420
    implicitHeight: Theme.touchSize

    Bar {
        id: track
        anchors.centerIn: parent
        width: root.width - root.knobSize / 2
        value: (knob.x + root.knobSize / 4) / width
    }
    Button {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: Math.round(root.value * (root.width - width))
        width: root.knobSize
        height: root.knobSize
        radius: root.knobSize / 2.6
        hue: Theme.Yellow
        touch.enabled: false
    }
    TouchArea {
        function follow(mouseX: real) {
            root.widget.slide((mouseX - root.knobSize / 2) / (root.width - root.knobSize))
        }

        preventStealing: true
        onPressed: mouse => {
            mouse.accepted = root.jumps || Math.abs(mouse.x - knob.x - root.knobSize / 2) < Theme.touchSize
            if (mouse.accepted) {
                root.widget.hold(true)
                follow(mouse.x)
            }
        }
        onPositionChanged: mouse => follow(mouse.x)
        onReleased: root.widget.hold(false)
        onCanceled: root.widget.hold(false)
    }
}

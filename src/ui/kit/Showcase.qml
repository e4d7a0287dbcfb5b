import QtQuick
import Tomewalker

// A prize in front of turning rays. It springs in whenever it appears or changes.
Item {
    id: root

    property alias source: prize.source

    function celebrate() {
        if (visible) {
            entrance.restart()
            sparkles.play()
        }
    }

    implicitWidth: 240
    implicitHeight: 240
    onVisibleChanged: celebrate()
    onSourceChanged: celebrate()

    Picture {
        anchors.centerIn: parent
        size: root.height * 1.25
        source: "ui/rays"
        detail: 0.5
        tint: "#FFC13B"

        RotationAnimation on rotation {
            running: root.visible
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 16000
        }
    }
    Picture {
        id: prize
        anchors.centerIn: parent
        size: Math.round(root.height * 0.66)
    }
    Sparkles {
        id: sparkles
        anchors.centerIn: parent
        reach: root.height * 0.7
    }
    NumberAnimation {
        id: entrance
        target: prize
        property: "scale"
        from: 0.2
        to: 1
        duration: 240
        easing.type: Easing.OutBack
        easing.overshoot: 3
    }
}

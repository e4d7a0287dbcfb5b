import QtQuick
import Tomewalker

// An announcement across the screen. It stays while its widget is shown or, given `seconds`, for that long after each
// text that the widget posts. It takes no touches.
Group {
    id: root

    property alias text: label.text
    property alias icon: label.icon
    property alias baseColor: label.baseColor
    property alias size: label.size
    property real seconds: 0

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    implicitWidth: Math.max(label.implicitWidth + 280, 640)
    implicitHeight: label.implicitHeight + 22
    visible: (!widget || widget.shown) && (seconds === 0 || stay.running)
    onVisibleChanged: if (visible) entrance.restart()
    onPulsed: {
        stay.restart()
        entrance.restart()
    }

    Art {
        anchors.centerIn: parent
        width: 640
        height: 72
        source: "ui/banner"
        transform: Scale {
            origin { x: 320; y: 36 }
            xScale: root.width / 640
            yScale: root.height / 72
        }
    }
    Label {
        id: label
        anchors.centerIn: parent
        widget: root.widget
        objectName: ""
        size: 40
        baseColor: Theme.gold
    }
    Timer {
        id: stay
        interval: root.seconds * 1000
    }
    ParallelAnimation {
        id: entrance

        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 120 }
        NumberAnimation { target: label; property: "scale"; from: 0.4; to: 1; duration: 220; easing.type: Easing.OutBack }
    }
}

import QtQuick
import Tomewalker

// A small text that rises from its place and fades each time its widget posts one.
Group {
    id: root

    property alias icon: label.icon
    property alias size: label.size
    property alias baseColor: label.baseColor
    property real seconds: 0.5

    onPulsed: flight.restart()

    Label {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        visible: flight.running
        widget: root.widget
        objectName: ""
        size: 24
    }
    ParallelAnimation {
        id: flight

        NumberAnimation { target: label; property: "y"; from: -20; to: -58; duration: root.seconds * 1000; easing.type: Easing.OutQuad }
        NumberAnimation { target: label; property: "opacity"; from: 1; to: 0; duration: root.seconds * 1000; easing.type: Easing.InQuart }
    }
}

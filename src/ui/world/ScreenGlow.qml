import QtQuick
import Tomewalker

// Light that wells up from the top of the screen and ebbs within a second.
Group {
    id: root

    property color color: "#FFFBD6"

    width: parent.width
    height: parent.height * 0.45
    onVisibleChanged: if (visible) ebb.restart()

    Rectangle {
        id: light
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: root.color }
            GradientStop { position: 1; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
        }
    }
    SequentialAnimation {
        id: ebb

        NumberAnimation { target: light; property: "opacity"; from: 0; to: 0.6; duration: 150 }
        NumberAnimation { target: light; property: "opacity"; to: 0; duration: 850 }
    }
}

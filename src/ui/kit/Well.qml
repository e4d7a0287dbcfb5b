import QtQuick
import Tomewalker

// A text on a dark pill, such as a balance. It bounces when its widget pulses.
Group {
    id: root

    property alias text: label.text
    property alias icon: label.icon
    property alias size: label.size
    property alias baseColor: label.baseColor
    property real padding: 9

    implicitWidth: Math.ceil((label.implicitWidth + 2 * padding) / 4) * 4
    implicitHeight: Math.round(label.size * 1.25) + 10
    onPulsed: bounce.restart()

    Plate {
        anchors.fill: parent
        radius: height / 2
        outline: 3.5
    }
    Label {
        id: label
        anchors.fill: parent
        anchors.leftMargin: root.padding
        anchors.rightMargin: root.padding
        widget: root.widget
        objectName: ""
        align: Qt.AlignHCenter
        baseColor: "white"
    }
    Bounce {
        id: bounce
        item: root
    }
}

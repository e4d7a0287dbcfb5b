import QtQuick
import Tomewalker

// A title on a red ribbon.
Item {
    id: root

    property alias text: label.text
    property alias icon: label.icon
    property real maximumWidth: 760

    implicitWidth: Math.min(Math.max(2 * Math.ceil(label.implicitWidth / 2) + 72, 280), maximumWidth)
    implicitHeight: 62

    Art {
        x: root.width - 32
        y: 16
        width: 90
        height: 58
        source: "ui/ribbon-tail"
    }
    Art {
        x: 32
        y: 16
        width: 90
        height: 58
        source: "ui/ribbon-tail"
        transform: Scale { xScale: -1 }
    }
    Plate {
        anchors.fill: parent
        radius: 6
        lip: 9
        color: "#F0524B"
        lipColor: "#D63F47"
    }
    Plate {
        x: 14
        y: 8
        width: root.width - 28
        height: 3
        outline: 0
        color: "#FF9C82"
    }
    Label {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 6
        size: 38
        align: Qt.AlignHCenter
    }
}

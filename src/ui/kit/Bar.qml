import QtQuick
import Tomewalker

// A bar filled from 0 to 1, with its widget's text on it.
Group {
    id: root

    property real value: widget ? widget.value : 0
    property int hue: Theme.Green
    // Fills from the right.
    property bool mirrored
    property alias text: label.text
    property alias icon: label.icon
    property alias size: label.size

    implicitWidth: 300
    implicitHeight: 34

    Plate {
        anchors.fill: parent
        radius: height / 2
    }
    // The filling is painted whole and uncovered, so that a change of value paints nothing anew.
    Item {
        id: filling
        x: root.mirrored ? root.width - 4 - width : 4
        y: 4
        width: Math.ceil((root.width - 8) * root.value)
        height: root.height - 8
        clip: true

        Plate {
            x: 4 - filling.x
            width: root.width - 8
            height: parent.height
            radius: height / 2
            outline: 0
            lip: Math.round(height * 0.24)
            color: Theme.faces[root.hue]
            lipColor: Theme.lips[root.hue]
        }
        Plate {
            x: 16 - filling.x
            y: Math.round(parent.height * 0.14)
            width: root.width - 32
            height: Math.max(3, Math.round(parent.height * 0.16))
            outline: 0
            color: Theme.glosses[root.hue]
        }
    }
    Label {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        widget: root.widget
        objectName: ""
        size: 22
        align: Qt.AlignHCenter
        baseColor: "white"
    }
}

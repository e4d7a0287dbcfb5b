import QtQuick
import Tomewalker

// A shell::Cell. While it is empty it shows the shadow of its `placeholder`.
Pressable {
    id: root

    property string placeholder
    readonly property bool isEmpty: widget.icon === ""
    readonly property alias frame: frame

    implicitWidth: 104
    implicitHeight: 104

    Plate {
        anchors.fill: parent
        anchors.margins: -7
        visible: root.widget.selected
        color: "white"
        radius: 23
        outline: 3
    }
    Frame {
        id: frame
        anchors.fill: parent
        icon: root.isEmpty ? root.placeholder : root.widget.icon
        tint: root.isEmpty ? "#A39AA0" : "transparent"
        stars: root.isEmpty ? 0 : root.widget.value
        badge: root.widget.text
    }
}

import QtQuick
import Tomewalker

// One running effect on the HUD: its icon over the time or the count that it has left.
Group {
    id: root

    property string icon: widget ? widget.icon : ""

    implicitWidth: 60
    implicitHeight: 68

    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 50
        height: 50
        radius: 25
        outline: 3.5
        color: Theme.cream

        Picture {
            anchors.centerIn: parent
            size: 38
            source: root.icon
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        text: root.widget ? root.widget.text : ""
        size: 22
        baseColor: "white"
    }
}

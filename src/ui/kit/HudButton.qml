import QtQuick
import Tomewalker

// A square button of the HUD: an icon, with a word along its lower edge if it has a `caption`.
Pressable {
    id: root

    property string icon: widget ? widget.icon : ""
    property alias iconTint: picture.tint
    property string caption: widget ? widget.text : ""
    property int hue: widget ? widget.color : Theme.LightBlue

    ButtonFace {
        anchors.margins: 2
        hue: root.hue
    }
    Picture {
        id: picture
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.caption ? -8 : -4
        size: 62
        source: root.icon
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 23
        text: root.caption
        size: 22
        baseColor: Theme.textColor(root.widget, "white")
    }
}

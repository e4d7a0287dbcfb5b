import QtQuick
import Tomewalker

// A button with a text or an icon. Text, icon and colour come from its widget unless they are set here. With a text, the
// icon is what `<sprite=0>` stands for. A `caption` is a fixed line above the text.
Pressable {
    id: root

    property string text: widget ? widget.text : ""
    property string icon: widget ? widget.icon : ""
    property string caption
    property int hue: widget ? widget.color : Theme.LightBlue
    property int size: caption ? 26 : 30
    property real radius: 18

    implicitWidth: text ? 220 : 84
    implicitHeight: 84

    ButtonFace {
        hue: root.hue
        radius: root.radius
    }
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        size: Math.min(root.width, root.height) - 24
        source: root.text ? "" : root.icon
    }
    Label {
        id: captionLine
        x: 10
        y: root.height / 2 - 34
        width: root.width - 20
        text: root.caption
        size: 24
        align: Qt.AlignHCenter
        baseColor: "white"
    }
    Label {
        x: 10
        y: root.caption ? captionLine.y + 27 : 4
        width: root.width - 20
        height: root.caption ? 33 : root.height - 18
        text: root.text
        icon: root.icon
        size: root.size
        wrap: !root.caption && root.text.includes(" ")
        align: Qt.AlignHCenter
        baseColor: Theme.textColor(root.widget, "white")
    }
}

import QtQuick
import Tomewalker

// A large picture button that a building offers.
Pressable {
    id: root

    property string icon
    property string caption
    property int hue: Theme.Yellow

    implicitWidth: 136
    implicitHeight: 112

    ButtonFace {
        hue: root.hue
        radius: 24
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 5
        size: 74
        source: root.icon
    }
    Label {
        x: 4
        y: root.height - 40
        width: root.width - 8
        text: root.caption
        size: 24
        align: Qt.AlignHCenter
        baseColor: "white"
    }
}

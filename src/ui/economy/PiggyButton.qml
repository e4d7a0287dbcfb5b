import QtQuick
import Tomewalker

// The piggy bank on the HUD, with what it holds as its caption.
HudButton {
    id: root

    icon: "icons/piggy"

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 23
        width: root.width + 12
        widget: root.at("gemTextDown")
        icon: "icons/gem"
        size: 22
        align: Qt.AlignHCenter
    }
    Note {
        x: root.width / 2
        widget: root.at("piggyGemAdded")
        icon: "icons/gem"
    }
}

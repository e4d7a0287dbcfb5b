import QtQuick
import Tomewalker

// The piggy bank on the HUD, with what it holds as its caption.
HudButton {
    id: root

    implicitWidth: 112
    icon: "icons/piggy"
    iconTint: widget && widget.selected ? "#9900FF00" : "transparent"

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 23
        widget: root.at("gemTextDown")
        icon: "icons/gem"
        size: 22
    }
    Note {
        x: root.width / 2
        widget: root.at("piggyGemAdded")
        icon: "icons/gem"
    }
}

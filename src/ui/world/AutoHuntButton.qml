import QtQuick
import Tomewalker

// Opens auto hunt's panel, and tells whether the hunt is on.
HudButton {
    id: root

    icon: "icons/auto"
    caption: "Auto"

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -20
        height: 30
        size: 22
        text: root.widget.text
        baseColor: root.widget.selected ? Theme.lime : "white"
    }
    Hand {
        widget: root.at("autoHuntHand")
        distance: 58
    }
}

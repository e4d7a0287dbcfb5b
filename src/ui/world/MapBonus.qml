import QtQuick
import Tomewalker

// How much of the map bonus is collected. A tap explains it.
Pressable {
    id: root

    readonly property Widget bar: at("mapBonusBar")

    implicitWidth: 320
    implicitHeight: 48

    Bar {
        x: 26
        y: 6
        width: root.width - x
        height: 38
        widget: root.bar
        onTextChanged: bounce.restart()
    }
    Picture {
        id: badge
        y: -3
        size: 54
        source: "icons/map-bonus"
    }
    Bounce {
        id: bounce
        item: badge
        peak: 1.4
    }
}

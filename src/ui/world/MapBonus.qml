import QtQuick
import Tomewalker

// How much of the map bonus is collected. A tap explains it.
Pressable {
    id: root

    readonly property Widget bar: at("mapBonusBar")

    implicitWidth: 320
    implicitHeight: 56

    Bar {
        x: 26
        y: 7
        width: root.width - x
        height: 42
        widget: root.bar
        onTextChanged: bounce.restart()
    }
    Picture {
        id: badge
        size: 56
        source: "icons/map-bonus"
    }
    Bounce {
        id: bounce
        item: badge
        peak: 1.4
    }
}

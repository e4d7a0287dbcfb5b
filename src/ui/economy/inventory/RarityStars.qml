pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// Three stars, of which the first `lit` shine.
Row {
    id: root

    property int lit
    property real size: 52

    spacing: 4

    Repeater {
        model: 3

        Picture {
            required property int index

            size: root.size
            source: "icons/star"
            tint: index < root.lit ? "transparent" : "#402A3A"
        }
    }
}

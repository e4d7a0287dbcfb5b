pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The pieces of a shell::SkinParts, side by side.
Row {
    id: root

    required property Widget widget
    property real size: 88

    spacing: Math.round(size / 9)

    Repeater {
        model: root.widget.count

        Frame {
            required property int index

            width: root.size
            height: root.size
            icon: root.widget.row(index).icon
            stars: 3
            showsStars: false
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The pieces of a shell::SkinParts, side by side.
Row {
    id: root

    required property Widget widget
    property real size: 88
    // Small pieces get lost in the glow of a rarity frame.
    readonly property int stars: size < 64 ? 0 : 3

    spacing: Math.round(size / 9)

    Repeater {
        model: root.widget.count

        Frame {
            required property int index

            width: root.size
            height: root.size
            icon: root.widget.row(index).icon
            stars: root.stars
            showsStars: false
        }
    }
}

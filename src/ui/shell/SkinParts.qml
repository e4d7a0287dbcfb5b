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

    // A skin has five pieces. They are made once and hidden while there is none, because a Repeater whose model changes
    // unmakes and makes all its items in one frame, as a change of tab did in every row of the rank rewards.
    Repeater {
        model: 5

        Frame {
            required property int index
            readonly property bool isPiece: index < root.widget.count

            visible: isPiece
            width: root.size
            height: root.size
            icon: isPiece ? root.widget.row(index).icon : ""
            stars: root.stars
            showsStars: false
        }
    }
}

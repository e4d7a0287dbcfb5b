pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The item of an economy::ItemCell in its frame, with its level and its order label.
Frame {
    id: root

    required property Widget cell
    readonly property Widget skinParts: cell.at("skinParts")
    readonly property bool isSkin: skinParts.count > 0

    icon: cell.icon
    stars: cell.value
    badge: cell.text

    // A skin's helmet, armor, shield and sword stand together like a little figure: x, y and size, in cells.
    Repeater {
        model: root.isSkin ? [[0.27, 0.1, 0.46], [0.27, 0.42, 0.46], [0.07, 0.42, 0.36], [0.58, 0.26, 0.38]] : []

        Picture {
            required property int index
            required property var modelData

            x: root.width * modelData[0]
            y: root.height * modelData[1]
            z: index === 0 ? 0.2 : 0.1
            size: Math.round(root.width * modelData[2])
            source: root.skinParts.row(index).icon
        }
    }
    Label {
        x: 5
        y: root.height - 30
        z: 1
        width: root.width - 35
        height: 28
        size: 22
        widget: root.cell.at("itemOrderText")
    }
}

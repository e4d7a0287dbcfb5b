pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The item of an economy::ItemCell in its frame, with its level and its order label.
Frame {
    id: root

    required property Widget cell
    property bool showsOrder: true
    readonly property Widget skinParts: cell.at("skinParts")
    readonly property bool isSkin: skinParts.count > 0

    icon: cell.icon
    stars: cell.value
    badge: isSkin ? "" : cell.text

    // A skin's helmet, armor, shield and sword stand together like a little figure: x, y and size, in cells. They are
    // made once and hidden elsewhere, since making them anew for each cell would slow down the frame of a tab change.
    Repeater {
        model: [[0.27, 0.1, 0.46], [0.27, 0.42, 0.46], [0.07, 0.42, 0.36], [0.58, 0.26, 0.38]]

        Picture {
            required property int index
            required property var modelData

            x: root.width * modelData[0]
            y: root.height * modelData[1]
            z: index === 0 ? 0.2 : 0.1
            visible: root.isSkin
            size: Math.round(root.width * modelData[2])
            source: root.isSkin ? root.skinParts.row(index).icon : ""
        }
    }
    // A skin's name takes the whole lower edge, so its level moves up.
    Well {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -3
        z: 1
        visible: root.isSkin
        width: Math.max(implicitWidth, height)
        height: 33
        padding: 5
        size: 22
        text: root.cell.text
    }
    Label {
        readonly property Widget order: root.cell.at("itemOrderText")

        anchors.bottom: parent.bottom
        x: root.isSkin ? 0 : 5
        z: 1
        visible: root.showsOrder
        width: root.isSkin ? root.width : root.width - 35
        widget: order
        // Of a skin's long name, only the last word fits under it.
        text: order.text.length > 8 ? order.text.split(" ").pop() : order.text
        size: 22
        align: root.isSkin ? Qt.AlignHCenter : Qt.AlignLeft
    }
}

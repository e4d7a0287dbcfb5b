pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The item of an economy::ItemCell in its frame, with its level and its order label.
Frame {
    id: root

    required property Widget cell
    property bool showsOrder: true
    readonly property bool isSkin: skin !== null && skin.count > 0

    icon: cell.icon
    stars: cell.value
    skin: cell.at("skinParts")
    badge: isSkin ? "" : cell.text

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
        // Other gear shows its level in the badge, so this is laid out only for a skin.
        text: root.isSkin ? root.cell.text : ""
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

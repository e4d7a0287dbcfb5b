import QtQuick
import Tomewalker

Modal {
    id: root

    readonly property Widget goods: at("goods")

    title: "Are you sure?"
    panelWidth: 680
    panelHeight: 376

    Strip {
        y: 6
        width: parent.width
        height: 184

        Picture {
            anchors.centerIn: frame
            visible: !frame.visible
            size: 120
            source: root.goods.icon
        }
        Frame {
            id: frame
            x: 22
            y: 20
            width: 140
            height: 140
            visible: stars > 0
            icon: root.goods.icon
            stars: root.goods.value
        }
        Label {
            x: 190
            y: 22
            width: parent.width - x - 16
            height: 72
            size: 32
            widget: root.at("goodsName")
        }
        Well {
            x: 190
            y: 96
            size: 32
            padding: 16
            baseColor: Theme.gold
            widget: root.at("goodsPrice")
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 28

        Button { widget: root.at(root.widget.name + "Cancel") }
        Button { widget: root.at(root.widget.name + "Confirm") }
    }
}

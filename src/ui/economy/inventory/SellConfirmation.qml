import QtQuick
import Tomewalker

Modal {
    id: root

    readonly property Widget goods: at("goods")

    title: "Are you sure?"
    panelWidth: 680
    panelHeight: 376

    Inset {
        y: 6
        width: parent.width
        height: 184

        Frame {
            x: 24
            y: 24
            width: 140
            height: 140
            icon: root.goods.icon
            stars: root.goods.value
        }
        Paragraph {
            x: 190
            y: 30
            width: parent.width - x - 16
            height: 72
            align: Qt.AlignLeft
            size: 32
            widget: root.at("goodsName")
        }
        Well {
            x: 190
            y: 104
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

        Button { widget: root.at(root.objectName + "Cancel") }
        Button { widget: root.at(root.objectName + "Confirm") }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

ScrollList {
    id: list

    anchors.fill: parent

    delegate: ListRow {
        id: row

        required property int index

        width: list.rowWidth
        height: list.rowHeight
        widget: list.row(index)
        cell.icon: widget.icon
        title.widget: at("titleText")
        description.widget: at("descriptionText")

        Item {
            width: 180
            height: 70

            Picture {
                x: reward.x - size - 2
                y: 2
                size: 30
                source: "icons/gem"
            }
            Label {
                id: reward
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: 16
                widget: row.at("reward")
                size: 24
                baseColor: "white"
            }
            Bar {
                anchors.bottom: parent.bottom
                width: parent.width
                widget: row.at("slider")
            }
        }
        Button {
            width: 150
            height: 70
            widget: row.at("claim")
            size: 28
        }
    }
}

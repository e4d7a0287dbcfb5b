pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Rank Rewards"
    close: at("rankRewardsClose")
    panelWidth: 1040
    panelHeight: 630

    Tabs {
        id: tabs
        width: parent.width
        widget: root.at("prizeTabs")
        underlines: true
        onChosenChanged: list.positionViewAtBeginning()
    }
    ScrollList {
        id: list
        anchors { fill: parent; topMargin: tabs.height + 12 }
        widget: root.at("prizes")
        rowHeight: 76
        spacing: 6

        delegate: Group {
            id: row

            required property int index

            width: list.rowWidth
            height: list.rowHeight
            widget: list.row(index)

            // A row is painted as one node, which a change of tab paints anew at once.
            SpriteGroup {
                anchors.fill: parent

                Strip { anchors.fill: parent }
                Picture { x: 14; y: 8; widget: row.at("rankIcon"); size: 56 }
                Label { x: 78; height: 72; widget: row.at("rankText"); size: 28 }
                Purse { x: 240; y: 8; width: 180; widget: row.at("gemReward"); icon: "icons/gem" }
                Label {
                    anchors { right: parts.left; rightMargin: 14 }
                    height: 72
                    widget: row.at("skinReward")
                    size: 24
                    baseColor: Theme.gold
                }
                SkinParts {
                    id: parts
                    anchors { right: parent.right; rightMargin: 14 }
                    y: 9
                    widget: row.at("skinParts")
                    size: 54
                }
            }
        }
    }
}

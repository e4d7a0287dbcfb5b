pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The maps of one tier and, where it has a second tab, the dungeons.
Modal {
    id: root

    readonly property real gap: 8

    title: at("title").text
    close: at("close")

    Tabs {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300 * widget.count
        height: 76
        visible: widget.count > 1
        widget: root.at("tabs")
    }
    Item {
        id: page
        anchors.fill: parent
        anchors.topMargin: tabs.visible ? tabs.height + root.gap : root.gap

        Grid {
            visible: tabs.chosen === 0
            columns: 4
            spacing: root.gap

            Repeater {
                model: root.at("mapList").count

                MapCard {
                    required property int index

                    width: Math.floor((page.width - 3 * root.gap) / 4)
                    height: Math.floor((page.height - root.gap) / 2)
                    widget: root.at("mapList").row(index)
                }
            }
        }
        Row {
            visible: tabs.chosen === 1
            spacing: root.gap

            Repeater {
                model: tabs.widget.count > 1 ? root.at("dungeonList").count : 0

                DungeonCard {
                    required property int index

                    width: Math.floor((page.width - 2 * root.gap) / 3)
                    height: page.height
                    widget: root.at("dungeonList").row(index)
                }
            }
        }
        LockCover { widget: root.at("tierLocked"); text: widget.text }
    }
}

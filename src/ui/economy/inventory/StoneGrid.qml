pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The stone counters.
Group {
    id: root

    width: grid.width
    height: grid.height

    Grid {
        id: grid
        columns: 7
        columnSpacing: 8
        rowSpacing: 10

        Repeater {
            model: root.widget.count

            Pressable {
                id: cell

                required property int index

                width: 90
                height: 104
                widget: root.widget.row(index)

                Plate {
                    anchors.fill: parent
                    anchors.margins: -6
                    visible: cell.widget.selected
                    color: "white"
                    radius: 22
                    outline: 3
                }
                Strip {
                    anchors.fill: parent
                    radius: 16
                    lip: 30
                    glowColor: "#A87A84"
                }
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    size: 62
                    source: cell.widget.icon
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 72
                    height: 28
                    size: 22
                    // A count is never cut short, however long it grows.
                    scale: Math.min(1, cell.width / width)
                    text: cell.widget.text
                }
            }
        }
    }
}

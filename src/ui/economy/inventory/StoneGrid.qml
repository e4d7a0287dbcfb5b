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
        columns: 5
        spacing: 6

        Repeater {
            model: root.widget.count

            Pressable {
                id: cell

                required property int index

                width: 132
                height: 82
                widget: root.widget.row(index)

                Plate {
                    anchors.fill: parent
                    anchors.margins: -5
                    visible: cell.widget.selected
                    color: "white"
                    radius: 22
                    outline: 3
                }
                Strip {
                    anchors.fill: parent
                    radius: 16
                    lip: 24
                    glowColor: "#A87A84"
                }
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 2
                    size: 56
                    source: cell.widget.icon
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 52
                    height: 28
                    size: 22
                    text: cell.widget.text
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The buttons of a shell::Tabs one below the other, each with its icon and its text. The chosen one is underlined.
Group {
    id: root

    readonly property int chosen: widget.value
    readonly property real pitch: 90

    implicitWidth: 250
    implicitHeight: widget.count * pitch - 6

    Repeater {
        model: root.widget.count

        Pressable {
            id: tab

            required property int index

            y: index * root.pitch
            width: root.width
            height: 84
            widget: root.widget.row(index)

            ButtonFace { hue: tab.widget.color }
            Picture {
                x: 14
                y: 9
                size: 58
                source: tab.widget.icon
            }
            Label {
                id: label
                x: 82
                height: 74
                widget: tab.widget
                objectName: ""
                size: 30
                baseColor: "white"
            }
            Plate {
                x: label.x
                y: 57
                visible: tab.widget.selected
                width: label.width
                height: 9
                outline: 2.5
                color: Theme.gold
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The buttons of a shell::Tabs, sharing the width. Show the page whose number is `chosen`.
Group {
    id: root

    readonly property int chosen: widget.value
    property int size: 28
    property real spacing: 6

    implicitWidth: 600
    implicitHeight: 84

    Repeater {
        model: root.widget.count

        Button {
            required property int index

            x: index * (width + root.spacing)
            width: Math.floor((root.width + root.spacing) / root.widget.count - root.spacing)
            height: root.height
            widget: root.widget.row(index)
            size: root.size
        }
    }
}

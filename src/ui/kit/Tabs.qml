pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The buttons of a shell::Tabs, sharing the width. Show the page whose number is `chosen`.
Group {
    id: root

    readonly property int chosen: widget.value
    property int size: 28
    property real spacing: 6
    // For a shell::UnderlinedTabs.
    property bool underlines: false

    // Before the rules hear of the tap.
    signal tapped(int index)

    implicitWidth: 600
    implicitHeight: 84

    Repeater {
        model: root.widget.count

        Button {
            id: button

            required property int index

            x: index * (width + root.spacing)
            width: Math.floor((root.width + root.spacing) / root.widget.count - root.spacing)
            height: root.height
            widget: root.widget.row(index)
            size: root.size
            onTapped: root.tapped(index)

            Plate {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 17 }
                visible: root.underlines && root.chosen === button.index
                width: 110
                height: 9
                outline: 2.5
                color: Theme.gold
            }
        }
    }
}

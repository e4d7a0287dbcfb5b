pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// A banner for each text that the widget posts. One kill can complete several quests, so they stack.
Group {
    id: root

    onPulsed: lines.append({ line: widget.text })

    Column {
        width: root.width
        spacing: 2

        Repeater {
            model: ListModel { id: lines }

            Banner {
                required property string line

                text: line
                size: 28

                Timer {
                    interval: 2500
                    running: true
                    onTriggered: lines.remove(0)
                }
            }
        }
    }
}

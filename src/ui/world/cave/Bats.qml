pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The unseen buttons over the bats that the stage draws.
Group {
    id: root

    Repeater {
        model: root.widget.count

        Group {
            id: bat

            required property int index
            readonly property Widget across: at("x")
            readonly property Widget down: at("y")

            widget: root.widget.row(index)
            x: (root.width - width) / 2 + across.value * root.height
            y: (root.height - height) / 2 + down.value * root.height
            width: root.height / 4.5
            height: root.height / 5.5

            // On the press, because the bat has flown on by the time that the finger lifts.
            TouchArea { onPressed: bat.widget.tap() }
            Hand { widget: bat.at("hand") }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// Keeps the player waiting, with three hopping books.
Group {
    id: root

    property real phase

    anchors.fill: parent

    NumberAnimation on phase {
        running: root.visible
        loops: Animation.Infinite
        from: 0
        to: 2 * Math.PI
        duration: 900
    }
    Shade {
        anchors.fill: parent
        color: Theme.shade

        Blocker {}
    }
    Repeater {
        model: 3

        Picture {
            required property int index

            x: root.width / 2 + (index - 1.5) * size
            y: root.height / 2 - size - 30 * Math.max(0, Math.sin(root.phase - index * 0.9))
            size: 76
            source: "icons/book-" + index
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 + 10
        text: "Loading..."
        size: 34
    }
}

import QtQuick
import Tomewalker

// A tray of statistic lines under a heading.
Inset {
    id: root

    default property alias lines: lines.data
    property alias title: heading.text

    Label {
        id: heading
        parent: root
        x: 18
        y: 8
        size: 28
        baseColor: Theme.gold
    }
    Column {
        id: lines
        parent: root
        x: 8
        y: 46
        width: root.width - 16
        spacing: Math.floor((root.height - y - 6) / children.length) - 54
    }
}

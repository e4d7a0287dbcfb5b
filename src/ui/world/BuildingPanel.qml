import QtQuick
import Tomewalker

// The buttons of one building. They spring up when the hero arrives.
Group {
    id: root

    default property alias buttons: row.data

    anchors.horizontalCenter: parent.horizontalCenter
    width: row.width
    height: row.height
    onVisibleChanged: if (visible) entrance.restart()

    Row {
        id: row
        parent: root
        spacing: 12
    }
    NumberAnimation {
        id: entrance
        target: row
        property: "scale"
        from: 0.5
        to: 1
        duration: 180
        easing.type: Easing.OutBack
    }
}

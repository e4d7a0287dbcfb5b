import QtQuick
import Tomewalker

// Lies over a page that the player has not earned yet, and says what it takes.
Group {
    property alias text: label.text

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "#EC2A1B38"

        Blocker {}
    }
    Picture {
        id: lock
        anchors { centerIn: parent; verticalCenterOffset: -40 }
        size: 150
        source: "icons/lock"
    }
    Label {
        id: label
        anchors { horizontalCenter: parent.horizontalCenter; top: lock.bottom; topMargin: 14 }
        icon: "icons/tier"
        size: 38
    }
}

import QtQuick
import Tomewalker

// The tutor says a line, and waits for a tap on Continue.
Group {
    id: root

    property alias message: message.widget
    property alias button: button.widget

    implicitHeight: 128

    Plate {
        anchors.fill: parent
        radius: 26
        color: Theme.frame

        Blocker {}
    }
    Plate {
        anchors.fill: parent
        anchors.margins: 10
        radius: 18
        outline: 3
        color: "#FCE9C2"
    }
    Picture {
        id: tutor
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        size: 132
        source: "icons/tutor"
    }
    Paragraph {
        id: message
        x: 156
        y: 14
        width: button.x - x - 12
        height: root.height - 28
        align: Qt.AlignLeft
        onTextChanged: nod.restart()
    }
    Button {
        id: button
        anchors.right: parent.right
        anchors.rightMargin: 22
        anchors.verticalCenter: parent.verticalCenter
        width: 190
        text: "Continue"
    }
    Bounce {
        id: nod
        item: tutor
    }
}

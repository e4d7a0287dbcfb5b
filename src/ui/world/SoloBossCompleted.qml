import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Time's up!"
    panelWidth: 760
    panelHeight: 510

    Showcase {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        source: "icons/solo-boss"
    }
    Strip {
        y: 252
        width: parent.width
        height: 76

        Label {
            anchors { fill: parent; margins: 10; topMargin: 6 }
            widget: root.at("completedDamageText")
            size: 32
            align: Qt.AlignHCenter
        }
    }
    Button {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 280
        widget: root.at("soloBossTown")
        text: "Go to town"
    }
}

import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Defeated"
    panelWidth: 720
    panelHeight: 500

    Alcove {
        y: 6
        width: parent.width
        height: 316

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 230; source: "ui/grave" }
        Label {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
            widget: root.at("deathDescription")
            size: 32
            align: Qt.AlignHCenter
        }
    }
    Button {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 280
        widget: root.at("revive")
        text: "Revive"
    }
}

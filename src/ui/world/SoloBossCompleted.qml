import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Time's up!"
    panelWidth: 760
    panelHeight: 500

    Showcase {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        source: "icons/solo-boss"
    }
    Label {
        y: 258
        width: parent.width
        widget: root.at("completedDamageText")
        size: 34
        align: Qt.AlignHCenter
    }
    Button {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 280
        widget: root.at("soloBossTown")
        text: "Go to town"
    }
}

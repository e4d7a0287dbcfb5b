import QtQuick
import Tomewalker

Group {
    id: root

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 400
        widget: root.at("serverLocal")
        text: "Play"
    }
}

import QtQuick
import Tomewalker

Group {
    id: root

    anchors.fill: parent

    TutorBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        width: 920
        message: root.at("townHintText")
        button: root.at("townHintContinue")
    }
}

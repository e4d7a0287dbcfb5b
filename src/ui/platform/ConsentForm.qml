import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Your privacy"
    panelWidth: 860
    panelHeight: 500

    Inset {
        id: tray
        y: 6
        width: parent.width
        height: 250

        Picture {
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            size: 160
            source: "icons/privacy"
        }
        Column {
            x: 216
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 24
            spacing: 14

            Label {
                text: "May we show you ads?"
                size: 36
                baseColor: Theme.gold
            }
            Paragraph {
                text: "An ad plays only when you ask for one, and watching it earns you a bonus. "
                      + "The ads are our own and send no data anywhere."
                size: 26
                align: Qt.AlignLeft
            }
        }
    }
    Paragraph {
        anchors.top: tray.bottom
        anchors.topMargin: 18
        widget: root.at("currentChoiceText")
        size: 24
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        spacing: 28

        Button { width: 260; widget: root.at("consentDecline"); text: "No thanks" }
        Button { width: 260; widget: root.at("consentAccept"); text: "Allow ads" }
    }
}

import QtQuick
import Tomewalker

// Presents one reward: its picture, its name and its amount, over a button.
Modal {
    readonly property alias prize: prize
    readonly property alias name: name
    readonly property alias amount: amount
    readonly property alias button: button

    title: "Reward"
    panelWidth: 620
    panelHeight: 580

    Alcove {
        width: parent.width
        anchors.bottom: button.top
        anchors.bottomMargin: 14
        anchors.top: parent.top
        anchors.topMargin: 6
        isFestive: true
    }
    Showcase {
        id: prize
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        height: 264
    }
    Label {
        id: name
        x: 16
        y: 286
        width: parent.width - 32
        size: 34
        align: Qt.AlignHCenter
    }
    Label {
        id: amount
        x: 16
        y: 328
        width: parent.width - 32
        size: 46
        align: Qt.AlignHCenter
        baseColor: Theme.gold
    }
    Button {
        id: button
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: "OK"
        hue: Theme.Green
    }
}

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
    panelHeight: 540

    Showcase {
        id: prize
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
    }
    Label {
        id: name
        y: 250
        width: parent.width
        size: 34
        align: Qt.AlignHCenter
    }
    Label {
        id: amount
        y: 296
        width: parent.width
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

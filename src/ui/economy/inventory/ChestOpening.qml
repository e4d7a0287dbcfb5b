import QtQuick
import Tomewalker

// The chest rattles, bursts open and sinks, and its item rises out of it.
Modal {
    id: root

    readonly property Widget item: at("chestItem")
    property bool isOpen
    // From 0, with the item still inside, to 1.
    property real rise

    title: "Chest"
    panelWidth: 620
    panelHeight: 572

    Alcove {
        y: 4
        width: parent.width
        height: 394
        isFestive: true
    }
    Showcase {
        anchors.centerIn: prize
        visible: root.isOpen
    }
    Picture {
        id: chest
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90 - 14 * root.rise
        size: 220
        scale: 1 - 0.36 * root.rise
        transformOrigin: Item.Bottom
        source: root.at(root.isOpen ? "openChest" : "closedChest").icon
    }
    Frame {
        id: prize
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130 - 92 * root.rise
        width: 152
        height: 152
        visible: root.isOpen
        scale: 0.2 + 0.8 * root.rise
        showsStars: false
        icon: root.item.icon
        stars: root.item.value
    }
    Column {
        y: 298
        width: parent.width
        visible: root.isOpen
        scale: root.rise

        RarityStars {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 42
            lit: root.item.value
        }
        Label {
            width: parent.width
            size: 36
            align: Qt.AlignHCenter
            widget: root.at("chestItemName")
        }
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        widget: root.at("chestClose")
    }
    SequentialAnimation {
        running: root.visible

        PropertyAction { target: root; property: "isOpen"; value: false }
        PropertyAction { target: root; property: "rise"; value: 0 }
        SequentialAnimation {
            loops: 3

            NumberAnimation { target: chest; property: "rotation"; to: -7; duration: 60 }
            NumberAnimation { target: chest; property: "rotation"; to: 7; duration: 60 }
        }
        NumberAnimation { target: chest; property: "rotation"; to: 0; duration: 40 }
        PropertyAction { target: root; property: "isOpen"; value: true }
        NumberAnimation { target: root; property: "rise"; to: 1; duration: 380; easing.type: Easing.OutBack }
    }
}

import QtQuick

// Makes an item swell for a moment.
SequentialAnimation {
    id: root

    required property Item item
    property real peak: 1.12

    NumberAnimation { target: root.item; property: "scale"; to: root.peak; duration: 70; easing.type: Easing.OutQuad }
    NumberAnimation { target: root.item; property: "scale"; to: 1; duration: 160; easing.type: Easing.OutBack }
}

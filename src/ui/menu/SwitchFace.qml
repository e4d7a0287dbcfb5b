import QtQuick
import Tomewalker

// One of the two faces of a switch. Its knob slides over as it takes the other's place.
Pressable {
    id: root

    property bool isOn
    property real arrival: 1
    readonly property bool isCurrent: widget.shown
    readonly property real travel: width - knob.width

    anchors.fill: parent
    onIsCurrentChanged: if (isCurrent) slide.restart()

    Plate {
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        radius: height / 2
        color: root.isOn ? Theme.faces[Theme.Green] : Theme.lips[Theme.DarkGrey]
    }
    Label {
        x: root.isOn ? 8 : knob.width - 4
        width: root.travel - 4
        height: root.height
        text: root.isOn ? "On" : "Off"
        size: 28
        align: Qt.AlignHCenter
        baseColor: root.isOn ? "white" : Theme.faces[Theme.LightGrey]
    }
    Item {
        id: knob
        x: root.travel * (root.isOn ? root.arrival : 1 - root.arrival)
        width: root.height
        height: root.height

        ButtonFace { hue: root.isOn ? Theme.White : Theme.LightGrey; radius: 30 }
    }
    NumberAnimation {
        id: slide
        target: root
        property: "arrival"
        from: 0
        to: 1
        duration: 120
        easing.type: Easing.OutQuad
    }
}

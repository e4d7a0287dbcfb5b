import QtQuick
import Tomewalker

// A balance or a count on a dark pill, behind a large icon. It bounces when its widget pulses.
Group {
    id: root

    property string icon: widget.icon
    property alias size: label.size
    property alias wrap: label.wrap
    property alias baseColor: label.baseColor

    implicitWidth: 200
    implicitHeight: 56
    onPulsed: bounce.restart()

    Plate {
        anchors { fill: parent; leftMargin: root.height / 3; topMargin: 5; bottomMargin: 5 }
        radius: height / 2
        outline: 3.5
    }
    Picture {
        size: root.height
        source: root.icon
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: root.height - 2; rightMargin: 10 }
        widget: root.widget
        objectName: ""
        // The large icon stands in for the one in the text.
        sprites: []
        size: 28
        align: Qt.AlignHCenter
        baseColor: "white"
    }
    Bounce {
        id: bounce
        item: root
        peak: 1.08
    }
}

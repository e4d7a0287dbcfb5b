import QtQuick
import Tomewalker

// The red dot on the corner of a button that has something new.
Group {
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.margins: -3
    width: 26
    height: 26

    Plate {
        anchors.fill: parent
        radius: 13
        outline: 3.5
        color: Theme.faces[Theme.Red]

        Plate { x: 7; y: 6; width: 7; height: 6; outline: 0; color: "#FFD0C4" }
    }
}

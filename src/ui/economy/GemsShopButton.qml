import QtQuick
import Tomewalker

// Lies over the gems of the purse and marks them with a plus.
Pressable {
    id: root

    implicitWidth: 156

    Plate {
        x: root.width - width + 4
        y: 40
        width: 32
        height: 32
        radius: 16
        outline: 3
        color: Theme.faces[Theme.Green]

        Picture {
            anchors.centerIn: parent
            size: 22
            source: "icons/plus"
        }
    }
}

import QtQuick
import Tomewalker

// Lies over the gems of the purse and marks them with a plus.
Pressable {
    id: root

    implicitWidth: 172

    Plate {
        x: 26
        y: 42
        width: 28
        height: 28
        radius: 14
        outline: 3
        color: Theme.faces[Theme.Green]

        Picture {
            anchors.centerIn: parent
            size: 18
            source: "icons/plus"
        }
    }
}

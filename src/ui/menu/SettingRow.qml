import QtQuick
import Tomewalker

// A line of the settings: what it is about on the left, and its control on the right.
Strip {
    id: root

    default property alias control: control.data
    property alias icon: picture.source
    property alias text: label.text

    width: 490
    height: 104

    Picture {
        id: picture
        parent: root
        x: 16
        y: 16
        size: 66
    }
    Label {
        id: label
        parent: root
        x: 96
        width: control.x - x - 8
        height: root.height - 6
        size: 28
        wrap: true
    }
    Item {
        id: control
        parent: root
        x: root.width - width - 16
        y: 13
        width: 156
        height: 72
    }
}

import QtQuick
import Tomewalker

// One of the battery saver's counts.
Plate {
    id: root

    property alias widget: amount.widget
    property alias icon: picture.source
    property alias caption: caption.text

    width: 284
    height: 104
    color: "#1B1322"

    Picture {
        id: picture
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        size: 68
    }
    Label {
        id: caption
        x: 92
        y: 14
        size: 22
        outlined: false
        baseColor: "#B9A6C4"
    }
    Label {
        id: amount
        x: 90
        y: 44
        width: root.width - x - 10
        height: 46
        size: 32
        baseColor: Theme.gold
    }
}

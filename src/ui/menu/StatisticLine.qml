import QtQuick
import Tomewalker

Item {
    id: root

    property alias widget: label.widget
    property alias icon: picture.source

    width: parent ? parent.width : 0
    height: 54

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 14
        color: "#40FFFFFF"
    }
    Picture {
        id: picture
        x: 10
        y: 5
        size: 44
    }
    Label {
        id: label
        x: 66
        width: root.width - x - 8
        height: root.height
        outlined: false
        size: 28
    }
}

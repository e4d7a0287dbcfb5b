import QtQuick
import Tomewalker

// One line of the lobby on a card: an icon, a label, and an information button if it has an `info`.
Strip {
    id: root

    property alias widget: label.widget
    property alias baseColor: label.baseColor
    property alias size: label.size
    property string icon: widget.icon
    property Widget info

    implicitHeight: 80

    Picture {
        id: picture
        x: 12
        y: Math.round((root.height - size) / 2) - 2
        size: 52
        source: root.icon
    }
    Label {
        id: label
        anchors { left: picture.right; leftMargin: 8; right: parent.right; rightMargin: root.info ? 58 : 10 }
        height: root.height - 5
        size: 26
    }
    Pressable {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: picture.verticalCenter }
        width: 44
        height: 44
        visible: root.info !== null
        widget: root.info

        Picture { size: 44; source: "icons/info" }
    }
}

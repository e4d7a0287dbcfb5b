import QtQuick
import Tomewalker

// A picture over a few words, in the middle of a tray: what an empty list is for, or a hint beside a full one.
Column {
    default property alias extras: extras.data
    property alias icon: picture.source
    property alias heading: heading.text
    readonly property alias message: message

    anchors.centerIn: parent
    width: parent.width - 28
    spacing: 12

    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        size: 160
    }
    Paragraph { id: heading; visible: text !== ""; size: 34 }
    Paragraph { id: message; visible: text !== ""; size: 24 }
    Row { id: extras; anchors.horizontalCenter: parent.horizontalCenter }
}

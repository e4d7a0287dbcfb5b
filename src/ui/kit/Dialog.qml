import QtQuick
import Tomewalker

// A small modal, as high as its message needs: an optional picture, the message, and its children in a row below.
Modal {
    id: root

    default property alias buttons: buttons.data
    readonly property alias message: message
    readonly property alias picture: picture

    panelWidth: 720
    panelHeight: 2 * Math.ceil((column.height + contentTop + contentMargin + 20) / 2)

    content: Column {
        id: column
        y: 14
        width: parent.width
        spacing: 22

        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            visible: source !== ""
            size: 128
        }
        Paragraph {
            id: message
            x: 16
            width: parent.width - 32
            size: 30
        }
        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28
        }
    }
}

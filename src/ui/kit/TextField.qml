import QtQuick
import Tomewalker

// A shell::Input.
Group {
    id: root

    property string placeholder
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    signal accepted

    implicitWidth: 460
    implicitHeight: 76

    Plate {
        anchors.fill: parent
        color: "#FFFDF6"
        outlineColor: input.activeFocus ? Theme.lips[Theme.LightBlue] : Theme.ink
    }
    Label {
        anchors.fill: input
        visible: input.text === ""
        text: root.placeholder
        outlined: false
        size: 28
        baseColor: "#7D6873"
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: Theme.ink
        font { family: "Quicksand"; bold: true; pixelSize: 30 }
        text: root.widget.text
        onTextEdited: root.widget.type(text)
        onAccepted: root.accepted()
        onVisibleChanged: focus = false
    }
    TouchArea {
        cursorShape: Qt.IBeamCursor
        onPressed: mouse => {
            input.forceActiveFocus()
            input.cursorPosition = input.positionAt(mouse.x - input.x, input.height / 2)
        }
    }
}

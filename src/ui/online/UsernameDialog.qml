import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Username"
    close: at("usernameClose")
    panelWidth: 720
    panelHeight: 500

    Column {
        y: 10
        width: parent.width
        spacing: 10

        Picture { anchors.horizontalCenter: parent.horizontalCenter; source: "hero/head"; size: 120 }
        Paragraph { text: "What shall other players call you?" }
        TextField {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 540
            widget: root.at("usernameField")
            placeholder: "Up to 16 characters"
            // The server refuses control characters, which can come in by pasting.
            validator: RegularExpressionValidator { regularExpression: /[^\x00-\x1F\x7F]*/ }
            onAccepted: send.widget.tap()
        }
        Paragraph {
            widget: root.at("usernameError")
            size: 24
            baseColor: Theme.lips[Theme.Red]
        }
    }
    Button {
        id: send
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        widget: root.at("usernameSend")
        text: "Confirm"
    }
}

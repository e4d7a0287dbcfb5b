pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The title, with whichever step of the login is due. The status line stays readable above the loading cover.
Group {
    id: root

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
    }
    Button {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        widget: root.at("loginChat")
        icon: "icons/chat"
        hue: Theme.Purple
    }
    LoginCard {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - 14
        widget: root.at("signinButtons")
        heading: "How would you like to sign in?"

        Button {
            width: 300
            height: 96
            widget: root.at("anonymousSignInButton")
            text: "<sprite=0> Guest"
            icon: "icons/player"
        }
        Button {
            width: 300
            height: 96
            widget: root.at("playGamesSignInButton")
            text: "<sprite=0> Play Games"
            icon: "icons/link"
            hue: Theme.Green
        }
    }
    LoginCard {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - 14
        widget: root.at("chooseServerUI")
        heading: "Choose a server"

        Repeater {
            model: [
                { name: "serverLocal", text: "Local server", hue: Theme.Green },
                { name: "serverDevelopment", text: "Development", hue: Theme.Orange },
                { name: "server1", text: "Server 1", hue: Theme.Green },
                { name: "server2", text: "Server 2", hue: Theme.LightBlue },
                { name: "server3", text: "Server 3", hue: Theme.Purple }
            ]

            Button {
                required property var modelData

                width: modelData.name === "serverLocal" ? 300 : 220
                height: 96
                size: 34
                widget: root.at(modelData.name)
                text: modelData.text
                hue: modelData.hue
            }
        }
    }
    LoadingCover {
        id: cover
        widget: root.at("loginLoading")
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: cover.visible ? root.height / 2 + 76 : 310
        spacing: 12

        Item {
            width: Math.min(2 * Math.ceil(status.implicitWidth / 2) + 56, root.width - 80)
            height: 64
            anchors.horizontalCenter: parent.horizontalCenter
            visible: status.text !== ""

            Plate {
                anchors.fill: parent
                radius: height / 2
            }
            Label {
                id: status
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                widget: root.at("infoMessage")
                size: 26
                align: Qt.AlignHCenter
            }
        }
        Repeater {
            model: [
                { name: "tryAgainForVersionButton", text: "Try again", icon: "icons/refresh" },
                { name: "tryAgainForLoginButton", text: "Try again", icon: "icons/refresh" },
                { name: "updateGameButton", text: "Update", icon: "icons/arrow-up" }
            ]

            Button {
                required property var modelData

                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                width: 260
                widget: root.at(modelData.name)
                text: "<sprite=0> " + modelData.text
                icon: modelData.icon
                hue: Theme.Yellow
            }
        }
    }
    Dialog {
        widget: root.at("banPanel")
        title: "Banned"
        picture.source: "icons/lock"
        message.widget: root.at("banInfoText")
        message.isQuoted: true

        Button { widget: root.at("banBack"); text: "Back" }
        Button { widget: root.at("banChat"); text: "<sprite=0> Chat"; icon: "icons/chat"; hue: Theme.Purple }
    }
    Dialog {
        widget: root.at("changeAccount")
        title: "Change account?"
        picture.source: "icons/player"
        message.text: "The save on this device belongs to another account. If you go on, it is replaced by this account's save from the server."

        Button { widget: root.at("changeAccountBack"); text: "Back" }
        Button { widget: root.at("changeAccountConfirm"); text: "Replace"; hue: Theme.Red }
    }
    Dialog {
        widget: root.at("damagedSave")
        title: "Damaged save"
        picture.source: "icons/warning"
        message.widget: root.at("damagedSaveText")

        Button { widget: root.at("damagedSaveContinue"); text: "Continue"; hue: Theme.Green }
    }
}

import QtQuick
import Tomewalker

// The window of an economy::TierPanel: a line that says what it is for and shows the balance, over its children.
Modal {
    id: root

    default property alias body: body.data
    property alias hint: hint.text
    property alias currency: currency.source

    close: at(widget.name + "Close")

    content: [
        Well {
            id: balance

            x: 28
            y: 2
            width: Math.max(implicitWidth, 150)
            padding: 30
            size: 28
            widget: root.at("balanceText")
        },
        Picture {
            id: currency

            y: -6
            size: 60
        },
        Paragraph {
            id: hint

            anchors.left: balance.right
            anchors.right: parent.right
            anchors.verticalCenter: balance.verticalCenter
            anchors.leftMargin: 20
            align: Qt.AlignLeft
            size: 26
        },
        Item {
            id: body

            anchors.fill: parent
            anchors.topMargin: 62
        },
        Group {
            anchors.fill: parent
            widget: root.at("lockedImage")

            Rectangle {
                anchors.fill: parent
                radius: 18
                color: Theme.shade

                Blocker {}
            }
            Picture {
                id: lock

                anchors.centerIn: parent
                size: 140
                source: "icons/lock"
            }
            Label {
                anchors.top: lock.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Tier 2 Needed"
                size: 38
            }
        }
    ]
}

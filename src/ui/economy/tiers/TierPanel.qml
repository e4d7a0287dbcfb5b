import QtQuick
import Tomewalker

// The window of an economy::TierPanel: a line that says what it is for and shows the balance, over its children.
Modal {
    id: root

    default property alias body: body.data
    property alias hint: hint.text
    property alias currency: balance.icon

    close: at(widget.name + "Close")

    content: [
        Purse {
            id: balance
            y: -2
            width: 220
            widget: root.at("balanceText")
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
        LockCover { widget: root.at("lockedImage"); text: "Tier 2 Needed" }
    ]
}

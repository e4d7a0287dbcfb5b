pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Books"
    close: at("booksClose")

    Purse { id: purse; width: 220; widget: root.at("booksCoinText"); icon: "icons/coin" }
    Paragraph {
        anchors { left: purse.right; leftMargin: 16; right: shelf.right; verticalCenter: purse.verticalCenter }
        text: "Every page you read earns coins."
        size: 24
        align: Qt.AlignLeft
    }
    Inset {
        id: shelf
        y: 62
        width: 660
        height: parent.height - y

        ScrollList {
            id: list
            anchors.fill: parent
            anchors.margins: 12
            widget: root.at("bookRows")

            delegate: ListRow {
                id: row

                required property int index

                width: list.rowWidth
                height: list.rowHeight
                widget: list.row(index)
                cell.icon: at("cover").icon
                cell.stars: 1 + Math.floor(index / 4)
                title.widget: at("pageText")
                description.widget: at("incomeText")
                description.icon: "icons/coin"

                Button { width: 200; widget: row.at("read"); caption: "Read"; icon: "icons/coin" }
            }
        }
    }
    Strip {
        id: bank
        anchors.left: shelf.right
        anchors.leftMargin: 14
        anchors.right: parent.right
        height: 318

        Picture {
            id: building
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            size: 104
            source: "icons/bank"

            Sparkles {
                anchors.centerIn: parent
                widget: root.at("totaBankCoinText")
                objectName: ""
            }
        }
        Column {
            anchors.top: building.bottom
            anchors.topMargin: 4
            x: 14
            width: parent.width - 28

            Label {
                width: parent.width
                widget: root.at("totaBankCoinText")
                icon: "icons/coin"
                size: 36
                align: Qt.AlignHCenter
            }
            Label {
                width: parent.width
                widget: root.at("totalIncomePerSecondText")
                icon: "icons/coin"
                size: 24
                align: Qt.AlignHCenter
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 18
            spacing: 12

            Button { width: 206; widget: root.at("booksCollect"); text: "Collect" }
            AdButton { width: 206; widget: root.at("booksCollectX3"); text: "Collect x3" }
        }
    }
    Strip {
        anchors { left: bank.left; right: bank.right; top: bank.bottom; bottom: parent.bottom; topMargin: 12 }

        Picture {
            x: 18
            y: 22
            size: 76
            source: "icons/offline"
        }
        Label {
            x: 108
            y: 12
            width: parent.width - x - 14
            height: 100
            widget: root.at("offlineTimerText")
            size: 22
            wrap: true
        }
        Bar {
            anchors.verticalCenter: addToBank.verticalCenter
            x: 20
            width: 206
            height: 44
            widget: root.at("offlineIncome")
            icon: "icons/coin"
            hue: Theme.Orange
        }
        Button {
            id: addToBank
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 20; bottomMargin: 20 }
            width: 206
            widget: root.at("booksAddToBank")
            text: "Add to bank"
            size: 28
        }
    }
}

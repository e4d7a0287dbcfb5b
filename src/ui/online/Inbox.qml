pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Inbox"
    close: at("inboxClose")
    panelWidth: 1120
    panelHeight: 620

    Inset { anchors.fill: parent }
    ScrollList {
        id: list
        anchors { fill: parent; margins: 10; topMargin: 14 }
        widget: root.at("gifts")
        rowHeight: 136

        delegate: ListRow {
            id: row

            required property int index

            width: list.rowWidth
            height: list.rowHeight
            widget: list.row(index)
            cell.icon: at("picture").icon
            cell.stars: 2
            title.widget: at("titleText")
            title.isQuoted: true
            description.widget: at("descriptionText")
            description.isQuoted: true

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Well {
                    width: 250
                    widget: row.at("rewardText")
                    baseColor: Theme.lime
                }
                SkinParts {
                    visible: widget.count > 0
                    widget: row.at("skinParts")
                    size: 46
                }
            }
            Button { width: 160; widget: row.at("claim"); text: "Claim" }
        }
    }
    Group {
        anchors.fill: parent
        widget: root.at("noGifts")

        Notice { icon: "icons/mail"; heading: "No gifts are waiting."; message.text: "Leaderboard and arena prizes arrive here." }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Fight History"
    close: at("fightHistoryClose")
    panelWidth: 1000

    Inset {
        anchors { fill: parent; topMargin: 12 }

        Notice { visible: list.count === 0; icon: "icons/history"; heading: "No fights yet."; message.text: "The arena is waiting!" }
        ScrollList {
            id: list
            anchors { fill: parent; margins: 12; topMargin: 16 }
            widget: root.at("fights")
            rowHeight: 76
            spacing: 6

            delegate: Group {
                id: row

                required property int index

                width: list.rowWidth
                height: list.rowHeight
                widget: list.row(index)

                Strip { anchors.fill: parent }
                Picture { x: 14; y: 8; size: 56; source: row.widget.icon }
                Label { x: 82; height: 70; widget: row.at("resultText"); size: 34 }
                Label {
                    anchors { left: parent.left; leftMargin: 190; right: time.left; rightMargin: 12 }
                    height: 70
                    widget: row.at("usernameText")
                    icon: "icons/player"
                    size: 30
                    isQuoted: true
                }
                Label {
                    id: time
                    x: row.width - width - 16
                    width: 250
                    height: 70
                    widget: row.at("timeText")
                    icon: "icons/clock"
                    size: 24
                }
            }
        }
    }
}

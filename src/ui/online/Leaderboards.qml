pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Modal {
    id: root

    readonly property Widget tabs: at("boardTabs")
    readonly property int chosen: tabs.value
    // What `<sprite=0>` stands for in a score.
    readonly property string scoreIcon: at("scoreHeader").icon

    title: "Leaderboards"
    close: at("leaderboardsClose")
    onChosenChanged: list.positionViewAtBeginning()

    Row {
        id: tabRow
        spacing: 2

        Repeater {
            model: root.tabs.count

            HudButton {
                required property int index

                width: 161
                widget: root.tabs.row(index)
            }
        }
    }

    Alcove {
        id: card
        anchors { top: tabRow.bottom; topMargin: 14; bottom: parent.bottom }
        width: 320

        Column {
            anchors.centerIn: parent
            width: parent.width - 24
            spacing: 8

            Showcase {
                anchors.horizontalCenter: parent.horizontalCenter
                width: height
                height: daily.visible ? 150 : 230
                source: root.at("boardPicture").icon
            }
            Remark {
                widget: root.at("resetTimerText")
                icon: "icons/clock"
                baseColor: Theme.gold
            }
            Remark { widget: root.at("scoreUpdateText") }
            Group {
                id: daily
                width: parent.width
                height: points.height + sending.height + 8
                widget: root.at("dailyInfo")

                Remark {
                    id: points
                    widget: daily.at("dailyPointsText")
                    baseColor: Theme.lime
                }
                Remark {
                    id: sending
                    anchors.bottom: parent.bottom
                    widget: daily.at("dailyTimerText")
                }
            }
            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                widget: root.at("rankRewardsButton")
                text: "<sprite=0>Rewards"
                icon: "icons/gift"
            }
        }
    }

    Inset {
        anchors { left: card.right; leftMargin: 12; right: parent.right; top: card.top; bottom: parent.bottom }

        Label { x: 22; y: 12; text: "Rank"; size: 24; outlined: false }
        Label { x: 120; y: 12; text: "Player"; size: 24; outlined: false }
        Label {
            anchors { right: parent.right; rightMargin: 46 }
            y: 12
            widget: root.at("scoreHeader")
            size: 24
            outlined: false
        }
        ScrollList {
            id: list
            anchors { fill: parent; margins: 10; topMargin: 46; bottomMargin: 88 }
            widget: root.at("ranks")
            rowHeight: 56
            spacing: 5

            delegate: LeaderboardRow {
                required property int index

                width: list.rowWidth
                height: list.rowHeight
                widget: list.row(index)
                scoreIcon: root.scoreIcon
            }
        }
        LeaderboardRow {
            anchors { left: list.left; bottom: parent.bottom; bottomMargin: 10 }
            width: list.rowWidth
            height: 68
            widget: root.at("ownRank")
            scoreIcon: root.scoreIcon
        }
    }

    component Remark: Label {
        width: parent.width
        size: 22
        wrap: true
        align: Qt.AlignHCenter
    }
}

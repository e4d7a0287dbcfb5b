pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Group {
    id: root

    readonly property Widget rewards: at("offlineRewards")

    anchors.fill: parent

    Modal {
        title: "Welcome back!"
        close: root.at("offlineClose")
        panelWidth: 1020
        panelHeight: 630

        Strip {
            id: summary
            y: 4
            width: parent.width
            height: 226

            Picture {
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                size: 150
                source: "icons/offline"
            }
            Column {
                x: 204
                y: 22
                width: parent.width - x - 30
                spacing: 10

                Bar {
                    width: parent.width
                    height: 50
                    widget: root.at("offlineTime")
                    hue: Theme.LightBlue
                    size: 30
                }
                Label {
                    width: parent.width
                    widget: root.at("enemyDividerTimeInfoText")
                    size: 22
                    align: Qt.AlignHCenter
                }
                Label {
                    width: parent.width
                    widget: root.at("enemiesSlayedText")
                    size: 28
                    wrap: true
                    align: Qt.AlignHCenter
                }
            }
        }
        Inset {
            anchors.top: summary.bottom
            anchors.topMargin: 14
            width: parent.width
            height: 196

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                spacing: 4

                Repeater {
                    model: root.rewards.count

                    Column {
                        id: reward

                        required property int index
                        readonly property Widget widget: root.rewards.row(index)

                        width: 150
                        spacing: 6

                        Frame {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 116
                            height: 116
                            icon: reward.widget.icon
                            stars: reward.index < 2 ? 1 : 2
                            showsStars: false
                        }
                        Well {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 140
                            widget: reward.widget
                        }
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            spacing: 28

            Button { width: 280; widget: root.at("offlineCollect"); text: "Collect" }
            AdButton { width: 280; widget: root.at("offlineCollectX3"); text: "Collect x3" }
        }
    }
    Dialog {
        widget: root.at("offlineSure")
        title: "Are you sure?"
        picture.source: "icons/warning"
        message.text: "If you leave now, these rewards are lost."

        Button { widget: root.at("offlineLeave"); text: "Leave" }
        Button { widget: root.at("offlineStay"); text: "Stay" }
    }
}

import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Settings"
    close: at("settingsClose")
    panelWidth: 1054
    panelHeight: 556

    Grid {
        y: 14
        columns: 2
        columnSpacing: 14
        rowSpacing: 10

        SettingRow {
            icon: "icons/music"
            text: "Music"

            SwitchFace { widget: root.at("musicOn"); isOn: true }
            SwitchFace { widget: root.at("musicOff") }
        }
        SettingRow {
            icon: "icons/leaderboard"
            text: "Leaderboard notifications"

            SwitchFace { widget: root.at("leaderboardTopicOn"); isOn: true }
            SwitchFace { widget: root.at("leaderboardTopicOff") }
        }
        SettingRow {
            icon: "icons/sound"
            text: "Sound effects"

            SwitchFace { widget: root.at("effectsOn"); isOn: true }
            SwitchFace { widget: root.at("effectsOff") }
        }
        SettingRow {
            icon: "icons/bell"
            text: "Other notifications"

            SwitchFace { widget: root.at("otherTopicOn"); isOn: true }
            SwitchFace { widget: root.at("otherTopicOff") }
        }
        SettingRow {
            icon: "icons/battery"
            text: "Battery saver"

            Button { anchors.fill: parent; widget: root.at("settingsBatterySaver"); text: "Start" }
        }
        SettingRow {
            icon: "icons/link"
            text: "Play Games account"

            Button { anchors.fill: parent; widget: root.at("settingsLink"); text: "Link" }
            Label {
                anchors.fill: parent
                widget: root.at("settingsLinked")
                text: "<sprite=0>Linked"
                icon: "icons/check"
                size: 28
                align: Qt.AlignHCenter
                baseColor: Theme.lime
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        spacing: 24

        Button { width: 300; widget: root.at("settingsPrivacy"); text: "<sprite=0>Privacy"; icon: "icons/privacy"; hue: Theme.DarkBlue }
        Button { width: 300; widget: root.at("settingsChat"); text: "<sprite=0>Community"; icon: "icons/chat"; hue: Theme.DarkBlue }
        Button {
            width: 300
            widget: root.at("settingsRate")
            text: "<sprite=0>Rate us"
            icon: "icons/star"
            hue: Theme.Purple

            Well {
                x: parent.width - width + 14
                y: -22
                widget: root.at("settingsRateReward")
                icon: "icons/gem"
                size: 22
                baseColor: Theme.gold
            }
        }
    }
}

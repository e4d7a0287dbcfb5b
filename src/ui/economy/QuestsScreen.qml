import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Quests"
    close: at("questsClose")

    SideTabs {
        id: tabs
        widget: root.at("questTabs")
    }
    Inset {
        anchors.top: tabs.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: tabs.width

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            size: 170
            source: tabs.chosen === 0 ? "icons/quests" : "icons/calendar"
        }
        Paragraph {
            x: 14
            y: 250
            width: parent.width - 28
            visible: tabs.chosen === 0
            text: "Every quest you finish comes back with a bigger reward."
            size: 24
        }
        Paragraph {
            x: 14
            y: 250
            width: parent.width - 28
            visible: tabs.chosen === 1
            widget: root.at("dailyQuestTimerText")
            icon: "icons/clock"
            size: 24
        }
    }
    Item {
        anchors.fill: parent
        anchors.leftMargin: tabs.width + 14

        QuestList { visible: tabs.chosen === 0; widget: root.at("campaignQuests"); rowHeight: 96 }
        QuestList { visible: tabs.chosen === 1; widget: root.at("dailyQuests"); rowHeight: 89 }
    }
}

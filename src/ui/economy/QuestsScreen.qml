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
        anchors { top: tabs.bottom; topMargin: 12; bottom: parent.bottom }
        width: tabs.width

        Notice {
            visible: tabs.chosen === 0
            icon: "icons/quests"
            message.text: "Every quest you finish comes back with a bigger reward."
        }
        Notice {
            visible: tabs.chosen === 1
            icon: "icons/calendar"
            message.widget: root.at("dailyQuestTimerText")
            message.icon: "icons/clock"
        }
    }
    Item {
        anchors.fill: parent
        anchors.leftMargin: tabs.width + 14

        QuestList { visible: tabs.chosen === 0; widget: root.at("campaignQuests"); rowHeight: 96 }
        QuestList { visible: tabs.chosen === 1; widget: root.at("dailyQuests"); rowHeight: 89 }
    }
}

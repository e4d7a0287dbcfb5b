import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Solo Boss"
    close: at("soloBossClose")
    panelWidth: 1020
    panelHeight: 560

    Alcove {
        id: lair
        width: 420
        height: parent.height

        Label {
            y: 14
            width: parent.width
            widget: root.at("bossName")
            size: 34
            align: Qt.AlignHCenter
            baseColor: Theme.gold
        }
        FigureView {
            anchors { fill: parent; margins: 26; topMargin: 76 }
            widget: root.at("bossPortrait")
            clipName: "Side_Idle"
        }
    }
    Column {
        id: rules
        anchors { left: lair.right; leftMargin: 16; right: parent.right }
        spacing: 10

        Rule { icon: "icons/damage"; text: "He cannot fall. Deal all the damage you can in <color=yellow>one minute</color>." }
        Rule { icon: "icons/trophy"; text: "Every fight adds to your score on the <color=yellow>weekly leaderboard</color>." }
        Rule { icon: "icons/hourglass"; text: "After each fight he rests for <color=yellow>four hours</color>." }
    }
    Button {
        anchors { horizontalCenter: rules.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: 300
        height: 96
        size: 36
        widget: root.at("soloBossEnter")
    }

    component Rule: Strip {
        property alias icon: picture.source
        property alias text: label.text

        width: parent.width
        height: 108

        Picture { id: picture; x: 16; y: 16; size: 72 }
        Label {
            id: label
            anchors { fill: parent; leftMargin: 102; rightMargin: 12; bottomMargin: 4 }
            size: 24
            wrap: true
        }
    }
}

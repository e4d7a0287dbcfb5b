import QtQuick
import Tomewalker

Modal {
    id: root

    readonly property bool won: at("victory").shown

    title: won ? "Victory!" : "Defeat"
    panelWidth: 1060
    panelHeight: 600

    ArenaStand {
        id: stand
        width: 370
        height: parent.height
        floor: 370
        isFestive: root.won
        figure.widget: root.at("resultHero")
        figure.clipName: root.won ? "Buff" : "Idle"
        name.text: root.won ? "The crowd roars!" : "Next time!"

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            spacing: 10

            Purse { width: 180; widget: root.at("resultTrophies"); icon: "icons/trophy"; baseColor: Theme.gold }
            Purse { width: 140; widget: root.at("resultTickets"); icon: "icons/arena-ticket" }
        }
    }
    Item {
        anchors { fill: parent; leftMargin: stand.width + 14 }

        Showcase {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            visible: root.won
            source: "icons/trophy"
        }
        Picture {
            id: flag
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            visible: !root.won
            size: 180
            source: "icons/lose"
            transformOrigin: Item.BottomLeft

            SequentialAnimation on rotation {
                running: flag.visible
                loops: Animation.Infinite

                NumberAnimation { to: 4; duration: 1100; easing.type: Easing.InOutSine }
                NumberAnimation { to: -4; duration: 1100; easing.type: Easing.InOutSine }
            }
        }
        Strip {
            anchors { bottom: actions.top; bottomMargin: 12 }
            width: parent.width
            height: 146

            Label {
                anchors { fill: parent; leftMargin: 20; rightMargin: 20; bottomMargin: 6 }
                widget: root.at("fightResultText")
                isQuoted: true
                icon: "icons/trophy"
                size: 28
                wrap: true
                align: Qt.AlignHCenter
            }
        }
        Row {
            id: actions
            anchors.bottom: parent.bottom
            spacing: 12

            Button { height: 92; widget: root.at("leaveArenaButton"); text: "<sprite=0>Town"; icon: "icons/town"; size: 34 }
            Button {
                width: 384
                height: 92
                widget: root.at("nextOpponentButton")
                text: "<sprite=0>Find Opponent"
                icon: "icons/arena"
                size: 34
            }
        }
    }
    Confetti {
        id: confetti
        anchors.centerIn: parent
        reach: 560
    }
    Timer {
        running: root.visible && root.won
        interval: 2200
        repeat: true
        triggeredOnStart: true
        onTriggered: confetti.play()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Arena"
    close: at("arenaClose")
    panelWidth: registration.visible ? 760 : 1200

    Group {
        id: registration
        anchors.fill: parent
        widget: root.at("arenaRegistration")

        Plate {
            id: poster
            y: 12
            width: parent.width
            height: 330
            radius: 20
            color: "#58B2F0"
            glowColor: "#D6F0F8"

            Art {
                anchors { fill: parent; margins: 10 }
                source: "props/town-arena"
                tint: lock.visible ? "#8054384C" : "transparent"
            }
            Well {
                id: lock
                anchors.centerIn: parent
                widget: root.at("arenaLock")
                icon: "icons/lock"
                size: 36
                padding: 26
            }
        }
        Paragraph {
            anchors { top: poster.bottom; bottom: register.top }
            text: "Duel other players, collect trophies and\nearn rewards at the end of every season!"
        }
        Button {
            id: register
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            width: 340
            widget: root.at("arenaRegister")
            text: "<sprite=0> Register"
            icon: "icons/arena"
            size: 34
        }
    }
    Group {
        anchors.fill: parent
        widget: root.at("arenaStanding")

        ArenaStand {
            id: stand
            height: parent.height
            floor: 392
            name.widget: root.at("arenaUsername")
            name.isQuoted: true
            figure.widget: root.at("arenaHero")

            Purse {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                width: 260
                height: 76
                widget: root.at("arenaTrophies")
                icon: "icons/trophy"
                size: 44
                baseColor: Theme.gold
            }
        }
        Item {
            id: facts

            readonly property real half: (width - 10) / 2

            anchors { fill: parent; leftMargin: stand.width + 14; topMargin: 12 }

            Grid {
                id: standing
                columns: 2
                spacing: 10

                Standing { widget: root.at("arenaSeason"); icon: "icons/calendar"; info: root.at("seasonInfoButton") }
                Standing { widget: root.at("arenaTickets"); icon: "icons/arena-ticket"; info: root.at("ticketInfoButton") }
                Standing { widget: root.at("arenaWins"); icon: "icons/win"; baseColor: Theme.lime }
                Standing { widget: root.at("arenaLosses"); icon: "icons/lose"; baseColor: Theme.glosses[Theme.Red] }
            }
            Inset {
                id: fighter

                readonly property Widget statistics: root.at("fighterStatistics")

                anchors { top: standing.bottom; topMargin: 12; bottom: actions.top; bottomMargin: 12 }
                width: parent.width

                Grid {
                    anchors { centerIn: parent; verticalCenterOffset: 3 }
                    rows: 3
                    flow: Grid.TopToBottom
                    spacing: 8

                    Repeater {
                        model: fighter.statistics.count

                        ArenaFact {
                            required property int index

                            width: facts.half - 9
                            height: 78
                            widget: fighter.statistics.row(index)
                            info: index === 0 ? root.at("damageInfoButton") : null
                            size: 24
                        }
                    }
                }
            }
            Row {
                id: actions
                anchors.bottom: parent.bottom
                spacing: 10

                Button {
                    width: 200
                    height: 92
                    widget: root.at("fightHistoryButton")
                    text: "<sprite=0>History"
                    icon: "icons/history"
                }
                Button {
                    width: 173
                    height: 92
                    widget: root.at("arenaShopButton")
                    text: "<sprite=0>Shop"
                    icon: "icons/shop"

                    Dot { widget: root.at("arenaShopDot") }
                }
                Button {
                    width: facts.half
                    height: 92
                    widget: root.at("findOpponentButton")
                    text: "<sprite=0>Find Opponent"
                    icon: "icons/arena"
                    size: 36
                }
            }
        }
    }

    component Standing: ArenaFact {
        width: facts.half
        size: 30
        color: "#30486A"
        lipColor: "#243550"
    }
}

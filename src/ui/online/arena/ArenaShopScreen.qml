pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Group {
    id: root

    anchors.fill: parent

    Modal {
        title: "Arena Shop"
        close: root.at("arenaShopClose")

        SideTabs {
            id: tabs
            widget: root.at("arenaShopTabs")

            Item {
                y: tabs.pitch
                z: 1
                width: tabs.width

                Dot { widget: root.at("freeTicketsDot") }
            }
        }
        Art {
            anchors { bottom: balance.top; bottomMargin: 12 }
            width: tabs.width
            height: 220
            source: "props/town-arena"
        }
        Purse {
            id: balance
            anchors.bottom: parent.bottom
            width: tabs.width
            widget: root.at("gemBalance")
        }
        Inset {
            anchors { fill: parent; leftMargin: tabs.width + 14 }

            GemShopShelf { visible: tabs.chosen === 0; widget: root.at("arenaGoods") }
            Strip {
                anchors { fill: parent; margins: 16; topMargin: 26; bottomMargin: 20 }
                visible: tabs.chosen === 1

                Label { anchors.horizontalCenter: parent.horizontalCenter; y: 16; text: "Free Ticket"; size: 36; baseColor: Theme.gold }
                Showcase { anchors.horizontalCenter: parent.horizontalCenter; y: 76; source: "icons/arena-ticket" }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 346
                    text: "Watch an ad for one more fight in the arena."
                    size: 28
                }
                Button {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
                    width: 540
                    height: 96
                    widget: root.at("ticketAdButton")
                    icon: text ? "icons/ad" : ""
                    size: 34

                    Label {
                        anchors { fill: parent; margins: 12; topMargin: 4 }
                        widget: root.at("adRefillText")
                        icon: "icons/clock"
                        size: 26
                        wrap: true
                        align: Qt.AlignHCenter
                        baseColor: "white"
                    }
                }
            }
            Item {
                anchors { fill: parent; margins: 16; topMargin: 26; bottomMargin: 20 }
                visible: tabs.chosen === 2

                ArenaStand {
                    id: stand
                    height: parent.height
                    floor: 420
                    name.widget: root.at("arenaSkinName")
                    name.baseColor: Theme.gold
                    figure.widget: root.at("arenaSkinFigure")
                }
                Strip {
                    anchors { fill: parent; leftMargin: stand.width + 14 }

                    Column {
                        anchors.centerIn: parent
                        spacing: 24

                        Picture { anchors.horizontalCenter: parent.horizontalCenter; size: 120; source: "icons/rank-1" }
                        Label {
                            width: parts.width
                            text: "Finish a season in <color=yellow>first place</color> to win this skin."
                            size: 28
                            wrap: true
                            align: Qt.AlignHCenter
                        }
                        SkinParts { id: parts; widget: root.at("skinParts"); size: 80 }
                        Button {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 260
                            widget: root.at("arenaSkinInfoButton")
                            text: "<sprite=0>Bonuses"
                            icon: "icons/info"
                        }
                    }
                }
            }
        }
    }
    Modal {
        id: skinInfo

        readonly property Widget bonuses: root.at("arenaSkinBonuses")

        widget: root.at("arenaSkinInfo")
        title: "Bonuses"
        close: root.at("arenaSkinInfoClose")
        panelWidth: 640
        panelHeight: 560

        Column {
            y: 6
            width: parent.width
            spacing: 10

            Picture { anchors.horizontalCenter: parent.horizontalCenter; size: 140; source: "gear/skin-4" }
            Label {
                width: parent.width
                widget: root.at("arenaSkinTitle")
                size: 34
                align: Qt.AlignHCenter
                baseColor: Theme.gold
            }
            Repeater {
                model: skinInfo.bonuses.count

                ArenaFact {
                    required property int index

                    x: 50
                    width: 480
                    widget: skinInfo.bonuses.row(index)
                    size: 30
                }
            }
        }
    }
}

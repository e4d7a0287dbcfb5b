pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// What lies over the world during play. The groups mirror those of shell::UIManager.
Group {
    id: root

    readonly property real effectsBottom: Theme.margin + effects.y + effects.height

    Group {
        id: main
        anchors.fill: parent
        anchors.margins: Theme.margin
        widget: root.at("gameNormalUIHolderMain")

        // Each group of pictures is painted as one node, and a change in one paints only that one anew.
        SpriteGroup {
            anchors.fill: parent

            StatusDisplay {
                id: status
                anchors.fill: parent
                widget: main.at("status")
            }

            MapBonus {
                id: mapBonus
                x: Math.max(470, Math.round((parent.width - width) / 2))
                widget: main.at("mapBonus")
            }
            Purse {
                x: mapBonus.x - 10
                y: -7
                width: mapBonus.width + 20
                height: 72
                widget: main.at("dungeonTimer")
                icon: "icons/hourglass"
                size: 22
                wrap: true
            }
        }
        SpriteGroup {
            anchors.fill: parent

            SkillBar {
                id: skillBar
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                widget: main.at("skillBar")
                hint: main.at("noEnemy")
            }
        }

        // Everything that is running.
        SpriteGroup {
            anchors.fill: parent

            Flow {
                id: effects
                x: Math.max(status.statisticsWidth + 10, mapBonus.x + 70)
                y: 66
                width: parent.width - x - 100

                EffectIcons { widget: main.at("skillEffects") }
                EffectIcons { widget: main.at("potionsUpIcons") }
                EffectIcons { widget: main.at("boostsUpIcons") }
                EffectIcon { width: 112; widget: main.at("enhancementIcons/0") }
                EffectIcon { width: 112; widget: main.at("enhancementIcons/1") }
            }
        }

        Group {
            anchors.fill: parent
            widget: main.at("gameNormalUIHolder")

            Group {
                id: first
                anchors.fill: parent
                widget: main.at("gameNormalUIHolderFirst")

                SpriteGroup {
                    anchors.fill: parent

                    Column {
                        y: 150

                        HudButton { widget: first.at("leftArrow") }
                        Group {
                            width: leftButtons.width
                            height: leftButtons.height
                            widget: first.at("leftButtons")

                            Plate {
                                anchors.fill: parent
                                outline: 0
                                color: Qt.rgba(0, 0, 0, 55 / 255)
                            }
                            Column {
                                id: leftButtons

                                HudButton { widget: first.at("leaderboardsButton") }
                                HudButton {
                                    widget: first.at("inboxButton")

                                    Dot { widget: first.at("inboxDot") }
                                }
                                HudButton { widget: first.at("bestiaryButton"); icon: "icons/bestiary" }
                                HudButton { widget: first.at("statisticsButton"); icon: "icons/stats" }
                            }
                        }
                    }

                    AutoHuntButton {
                        x: skillBar.x - width - 10
                        anchors.bottom: parent.bottom
                        widget: first.at("autoHuntButton")
                    }
                    GemsShopButton {
                        x: parent.width - width - 94
                        y: -Theme.margin
                        widget: first.at("gemsShopButton")
                    }

                    // The right column.
                    Column {
                        anchors.right: parent.right

                        HudButton { widget: first.at("settingsButton"); icon: "icons/settings" }
                        TierHudButton { widget: first.at("tierButton") }
                        LevelGiftButton { widget: first.at("levelGiftButton") }
                        HudButton { widget: first.at("ratingButton"); icon: "icons/star" }
                        HudButton { widget: first.at("testButton"); icon: "icons/test" }
                    }
                }
            }

            Group {
                id: second
                anchors.fill: parent
                widget: main.at("gameNormalUIHolderSecond")

                SpriteGroup {
                    anchors.fill: parent

                    Row {
                        anchors.bottom: parent.bottom
                        spacing: 4

                        HudButton { widget: second.at("townButton"); icon: "icons/town"; caption: "Town" }
                        SkillsHudButton { widget: second.at("skillsButton") }
                        HudButton {
                            widget: second.at("questsButton")
                            icon: "icons/quests"
                            caption: "Quests"

                            Dot { widget: second.at("questsBadge") }
                        }
                        HudButton { widget: second.at("shopButton"); icon: "icons/shop"; caption: "Shop" }
                        PiggyButton { widget: second.at("piggyButton") }
                        HudButton { widget: second.at("soloBossButton") }
                        HudButton {
                            widget: second.at("caveButton")
                            icon: "icons/cave"
                            caption: "Cave"

                            Hand { widget: second.at("caveHand") }
                        }
                    }
                }
            }
        }
    }

    SpriteGroup {
        anchors.fill: parent

        RunHud {
            anchors.fill: parent
            anchors.margins: Theme.margin
            widget: root.at("infiniteRunUIHolder")
        }
        SoloBossHud {
            anchors.fill: parent
            widget: root.at("globalBossUIHolder")
        }
    }
}

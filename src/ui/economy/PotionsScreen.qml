pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Group {
    id: root

    anchors.fill: parent

    component PotionRow: ListRow {
        required property int index
        readonly property ScrollList list: GridView.view as ScrollList

        width: list.rowWidth
        height: list.rowHeight
        widget: list.row(index)
        cell.icon: widget.icon
        title.widget: at("titleText")
        description.widget: at("descriptionText")
    }

    Modal {
        title: "Potions"
        close: root.at("potionsClose")

        SideTabs {
            id: tabs
            widget: root.at("potionTabs")
        }
        Inset {
            anchors { top: tabs.bottom; bottom: balance.top; margins: 12 }
            width: tabs.width

            Notice {
                icon: "icons/potion"
                message.text: tabs.chosen === 1 ? "Stones from the dungeons brew a stronger potion." : ""

                Button {
                    visible: tabs.chosen === 0
                    widget: root.at("buyAllPotions")
                    caption: "Use all five"
                    icon: "icons/gem"
                }
            }
        }
        Purse {
            id: balance
            anchors.bottom: parent.bottom
            width: tabs.width
            widget: root.at("gemBalance")
        }
        Item {
            anchors.fill: parent
            anchors.leftMargin: tabs.width + 14

            ScrollList {
                anchors.fill: parent
                visible: tabs.chosen === 0
                widget: root.at("potions")
                rowHeight: 108

                delegate: PotionRow {
                    id: row
                    cell.badge: at("levelText").text

                    PriceButton {
                        width: 190
                        widget: row.at("buy")
                        icon: "icons/gem"
                    }
                }
            }
            ScrollList {
                anchors.fill: parent
                visible: tabs.chosen === 1
                widget: root.at("potionUpgrades")
                rowHeight: 108

                delegate: PotionRow {
                    id: upgrade

                    Column {
                        width: 160
                        topPadding: 6
                        spacing: 4

                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            widget: upgrade.at("stonesText")
                            size: 24
                        }
                        Bar {
                            width: parent.width
                            widget: upgrade.at("slider")
                            hue: Theme.LightBlue
                        }
                    }
                    Button {
                        id: levelUp
                        width: 230
                        widget: upgrade.at("buy")
                        caption: gems.visible ? widget.text : ""
                        text: gems.visible ? "" : widget.text

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 36
                            spacing: 10

                            Label { id: gems; widget: levelUp.at("priceText"); icon: "icons/gem"; size: 24 }
                            Label { widget: levelUp.at("stonePriceText"); size: 24 }
                        }
                    }
                }
            }
        }
    }
    Confirmation {
        widget: root.at("potionsConfirm")
        picture.source: "icons/potion"
        message.widget: at("question")
        yes.widget: at("yes")
        no.widget: at("no")
    }
}

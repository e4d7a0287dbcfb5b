pragma ComponentBehavior: Bound

import QtQuick
import Tomewalker

Group {
    id: root

    anchors.fill: parent

    Modal {
        title: "Skills"
        close: root.at("skillsClose")

        Tabs {
            id: tabs

            width: 560
            widget: root.at("skillTabs")
        }
        Purse {
            anchors.verticalCenter: tabs.verticalCenter
            x: 586
            width: 320
            widget: root.at("skillPointsText")
            icon: "icons/skill-point"
        }
        Button {
            anchors.right: parent.right
            anchors.rightMargin: 12
            width: 200
            widget: root.at("skillReset")
            caption: "Reset"
            text: root.at("resetPriceText").text
            icon: "icons/gem"
        }

        Item {
            anchors.fill: parent
            anchors.topMargin: tabs.height + 12

            SkillRows {
                anchors.fill: parent
                visible: tabs.chosen === 0
                widget: root.at("activeSkillRows")
                stars: 2
            }
            SkillRows {
                anchors.fill: parent
                visible: tabs.chosen === 1
                widget: root.at("passiveSkillRows")
                rowHeight: 102
                stars: 1
            }
            ScrollList {
                id: tiers

                anchors.fill: parent
                visible: tabs.chosen === 2
                widget: root.at("tierRows")
                columns: 4
                rowHeight: height

                delegate: TierCard {
                    required property int index

                    width: tiers.rowWidth
                    height: tiers.rowHeight
                    widget: tiers.row(index)
                }
            }
        }
    }

    Modal {
        id: info

        widget: root.at("tierInfo")
        title: at("titleText").text
        close: at("tierInfoClose")
        panelWidth: 820
        panelHeight: benefits.widget.count * benefits.cellHeight + 84

        ScrollList {
            id: benefits

            anchors.fill: parent
            anchors.topMargin: 8
            widget: info.at("tierBenefits")
            rowHeight: 68

            delegate: Strip {
                id: benefit

                required property int index

                width: benefits.rowWidth
                height: benefits.rowHeight

                Picture { x: 14; y: 7; size: 50; source: benefits.row(benefit.index).icon }
                Label { x: 78; width: parent.width - 90; height: parent.height - 4; widget: benefits.row(benefit.index) }
            }
        }
    }
    Confirmation {
        widget: root.at("skillResetConfirm")
        picture.source: "icons/skill-point"
        message.widget: at("question")
        yes.widget: at("skillResetYes")
        no.widget: at("skillResetNo")
    }
    Confirmation {
        widget: root.at("tierConfirm")
        picture.source: "icons/tier"
        message.widget: at("question")
        yes.widget: at("tierUpgradeYes")
        no.widget: at("tierUpgradeNo")
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Tomewalker

Group {
    id: root

    anchors.fill: parent

    TierPanel {
        id: panel

        widget: root.widget
        objectName: ""
        title: "Souls"
        hint: "Open soul bonuses, then raise their levels."
        currency: "icons/stone-16"

        Button {
            anchors.right: parent.right
            anchors.rightMargin: 50
            y: -70
            width: 64
            height: 64
            widget: root.at("soulsInfoButton")
            icon: "icons/info"
        }
        Inset {
            anchors.fill: parent

            Notice {
                anchors.verticalCenterOffset: list.rowHeight / 2
                visible: list.count === 1
                icon: "icons/stone-16"
                heading: "No soul bonuses yet."
                message.text: "Those that you open gather here."
            }
        }
        ScrollList {
            id: list

            anchors.fill: parent
            anchors.margins: 8
            widget: root.at("soulRows")
            rowHeight: 132

            delegate: UpgradeRow {
                required property int index

                width: list.rowWidth
                height: list.rowHeight
                widget: list.row(index)
                currency: panel.currency
                cell.stars: index === 0 ? 3 : 2
                detail.widget: at("currentBonusText")
            }
        }
    }

    Modal {
        widget: root.at("soulsInfo")
        title: "Soul Bonuses"
        close: at("soulsInfoClose")

        ScrollList {
            id: catalogue

            anchors.fill: parent
            widget: root.at("soulInfoRows")

            delegate: ListRow {
                required property int index

                width: catalogue.rowWidth
                height: catalogue.rowHeight
                widget: catalogue.row(index)
                cell.icon: at("icon").icon
                cell.stars: 2
                title.widget: at("nameText")
                description.widget: at("descriptionText")
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Tomewalker

TierPanel {
    id: root

    title: "Craft"
    hint: "Spend gears on upgrades that last for good."
    currency: "icons/stone-15"

    ScrollList {
        id: list

        anchors.fill: parent
        widget: root.at("craftRows")
        rowHeight: 140

        delegate: UpgradeRow {
            required property int index

            width: list.rowWidth
            height: list.rowHeight
            widget: list.row(index)
            currency: root.currency
            description.text: at("descriptionText").text + "\n" + at("currentBonusText").text
        }
    }
}

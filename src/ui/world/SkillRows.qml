pragma ComponentBehavior: Bound

import QtQuick
import Tomewalker

// One page of skills, active or passive.
ScrollList {
    id: list

    property int stars

    delegate: ListRow {
        id: skill

        required property int index

        width: list.rowWidth
        height: list.rowHeight
        widget: list.row(index)
        cell.icon: at("icon").icon
        cell.badge: at("levelText").text
        cell.stars: list.stars
        title.widget: at("nameText")
        detail.widget: at("cooldownText")
        detail.icon: "icons/hourglass"
        description.widget: at("descriptionText")

        Button {
            width: 216
            widget: skill.at("upgradeButton")
            size: 26
        }
    }
}

import QtQuick
import Tomewalker

// An economy::UpgradeRow, priced in `currency`.
ListRow {
    id: root

    property string currency
    readonly property Widget button: at("updateButton")
    readonly property string price: at("priceText").text

    cell.icon: at("icon").icon
    cell.badge: at("levelText").text
    title.widget: at("nameText")
    description.widget: at("descriptionText")

    Button {
        width: 180
        height: 88
        widget: root.button
        caption: root.price ? root.button.text : ""
        text: root.price || root.button.text
        icon: root.currency
    }
}

import QtQuick
import Tomewalker

// An economy::UpgradeRow, priced in `currency`.
ListRow {
    id: root

    property string currency

    cell.icon: at("icon").icon
    cell.badge: at("levelText").text
    title.widget: at("nameText")
    description.widget: at("descriptionText")

    PriceButton {
        width: 200
        widget: root.at("updateButton")
        price: root.at("priceText")
        icon: root.currency
    }
}

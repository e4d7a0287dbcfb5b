import QtQuick
import Tomewalker

Dialog {
    title: "Map Bonus"
    close: at("mapBonusInfoClose")
    picture.source: "icons/map-bonus"
    message.widget: at("mapBonusInfoText")
}

import QtQuick
import Tomewalker

Dialog {
    title: at("dungeonInfoTitle").text
    close: at("dungeonInfoClose")
    message.widget: at("dungeonInfoText")
    message.align: Qt.AlignLeft
}

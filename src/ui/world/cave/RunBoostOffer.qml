import QtQuick
import Tomewalker

Dialog {
    id: root

    title: "Cave Boost"
    close: at("runBoostClose")
    picture.widget: at("runBoostIcon")
    message.widget: at("runBoostText")

    AdButton { width: 260; widget: root.at("runBoostWatch"); text: "Watch" }
}

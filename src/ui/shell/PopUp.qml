import QtQuick
import Tomewalker

Dialog {
    id: root

    message.widget: at("popUpText")

    Button { widget: root.at("popUpClose"); text: "OK" }
}

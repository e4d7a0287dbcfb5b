import QtQuick
import Tomewalker

Dialog {
    id: root

    title: "Defeated"
    picture.source: "ui/grave"
    picture.size: 190
    message.widget: at("deathDescription")
    message.outlined: true

    Button { width: 260; widget: root.at("revive"); text: "Revive" }
}

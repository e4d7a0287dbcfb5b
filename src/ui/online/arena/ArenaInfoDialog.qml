import QtQuick
import Tomewalker

Dialog {
    id: root

    title: widget.text
    panelWidth: 820
    picture.source: widget.icon
    message.widget: at("arenaInfoText")
    message.icon: "icons/clock"

    Button { widget: root.at("arenaInfoClose"); text: "OK" }
}

import QtQuick
import Tomewalker

HudButton {
    id: root

    icon: "icons/gift"

    Picture {
        x: root.width - size + 2
        y: -2
        size: 36
        widget: root.at("levelGiftLock")
        source: "icons/lock"
    }
}

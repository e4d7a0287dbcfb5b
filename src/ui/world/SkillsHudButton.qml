import QtQuick
import Tomewalker

HudButton {
    id: root

    icon: "icons/skills"
    caption: "Skills"

    Dot { widget: root.at("skillsDot") }
}

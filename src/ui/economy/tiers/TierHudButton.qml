import QtQuick
import Tomewalker

HudButton {
    id: root

    icon: "icons/tier"

    Hand { widget: root.at("tierButtonHand"); rotation: -90 }
}

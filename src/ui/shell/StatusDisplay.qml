import QtQuick
import Tomewalker

// The hero's level, health and statistics on the left, and the purse on the right.
Group {
    id: root

    readonly property real statisticsWidth: statistics.width

    Label {
        x: 100
        y: -4
        width: 220
        widget: root.at("usernameText")
        icon: "icons/player"
        isQuoted: true
        size: 24
    }
    Label {
        x: 440 - width
        y: -3
        widget: root.at("tierText")
        icon: "icons/tier"
        size: 22
        baseColor: Theme.gold
    }
    Bar {
        x: 66
        y: 58
        width: 340
        height: 30
        widget: root.at("expSlider")
        hue: Theme.LightBlue
    }
    Bar {
        x: 72
        y: 27
        width: 372
        height: 35
        widget: root.at("healthSlider")
        hue: Theme.Red
    }
    Picture {
        y: -2
        size: 98
        source: "icons/level-badge"

        Label {
            anchors.centerIn: parent
            width: 68
            widget: root.at("levelText")
            size: 36
            align: Qt.AlignHCenter
            baseColor: "white"
        }
    }
    Row {
        id: statistics
        y: 100
        spacing: 3

        Well { widget: root.at("damageText"); icon: "icons/damage"; size: 22; padding: 7 }
        Well { widget: root.at("armorText"); icon: "icons/armor"; size: 22; padding: 7 }
        Well { widget: root.at("attackSpeedText"); icon: "icons/attack-speed"; size: 22; padding: 7 }
        Well { widget: root.at("moveSpeedText"); icon: "icons/move-speed"; size: 22; padding: 7 }
        Well { widget: root.at("armorPenText"); icon: "icons/armor-pen"; size: 22; padding: 7 }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 94
        spacing: 6

        Purse { width: 186; widget: root.at("coinText"); icon: "icons/coin"; size: 26 }
        Purse { width: 172; widget: root.at("gemText"); icon: "icons/gem"; size: 26 }
    }
}

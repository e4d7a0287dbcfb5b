pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The chosen item and its two buttons, in the inventory's strip.
Group {
    id: root

    readonly property Widget chosen: at("chosenItem")
    readonly property Widget skinBonuses: at("skinBonuses")
    // The arena skin's bonuses have words in place of icons, and need the height of the strip.
    readonly property bool hasWordyBonuses: skinBonuses.count > 0 && skinBonuses.row(0).icon === ""

    GearPiece {
        x: 10
        y: 8
        width: 88
        height: 88
        visible: root.chosen.shown
        cell: root.chosen
        showsOrder: false
    }
    Label {
        x: root.chosen.shown ? 114 : 28
        y: root.chosen.shown && !root.hasWordyBonuses ? 12 : (root.height - height) / 2
        width: root.hasWordyBonuses ? 150 : 380
        height: root.hasWordyBonuses ? 80 : 42
        wrap: root.hasWordyBonuses
        size: root.hasWordyBonuses ? 26 : 32
        baseColor: root.chosen.shown ? ["white", "#8FD3FF", "#D9B0FF", "#FFB347"][root.chosen.value] : "#D8BFB8"
        widget: root.at("itemName")
    }
    Picture {
        x: 114
        y: 55
        size: 38
        widget: root.at("itemBonusIcon")
    }
    Label {
        x: 158
        y: 55
        height: 38
        size: 28
        baseColor: Theme.lime
        widget: root.at("itemBonus")
    }
    Repeater {
        model: root.skinBonuses.count

        Label {
            required property int index

            x: root.hasWordyBonuses ? 266 : 114 + index * 130
            y: root.hasWordyBonuses ? 8 + index * 29 : 58
            width: root.hasWordyBonuses ? 250 : 126
            height: 30
            size: root.hasWordyBonuses ? 22 : 26
            baseColor: Theme.lime
            widget: root.skinBonuses.row(index)
        }
    }
    Button {
        x: sell.x - width - 12
        y: sell.y
        width: sell.width
        widget: root.at("equip")
    }
    PriceButton {
        id: sell
        anchors.right: parent.right
        y: 10
        width: 196
        widget: root.at("sellItem")
        price: root.at("sellItemPrice")
    }
    Pressable {
        id: showSkin
        anchors.fill: sell
        widget: root.at("showSkin")

        ButtonFace {}
        Plate {
            x: 12
            y: 17
            width: 42
            height: 42
            radius: 10

            Picture {
                anchors.centerIn: parent
                visible: showSkin.widget.selected
                size: 44
                source: "icons/check"
            }
        }
        Label {
            x: 58
            y: 17
            width: parent.width - x - 8
            height: 42
            size: 24
            baseColor: "white"
            text: showSkin.widget.text
        }
    }
}

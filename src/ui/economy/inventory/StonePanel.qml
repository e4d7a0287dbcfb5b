import QtQuick
import Tomewalker

// The chosen stone counter and its buttons, in the inventory's strip.
Group {
    id: root

    Picture {
        id: picture
        x: 14
        y: 12
        size: 80
        widget: root.at("chosenStone")
    }
    Label {
        id: name
        x: picture.source ? 108 : 28
        y: picture.source ? 6 : (root.height - height) / 2
        height: 38
        size: picture.source ? 28 : 32
        baseColor: picture.source ? Theme.gold : "#D8BFB8"
        widget: root.at("stoneName")
    }
    Label {
        x: name.x
        y: 40
        width: buttons.x - x - 12
        height: 60
        size: 22
        wrap: true
        widget: root.at("stoneDescription")
    }
    Row {
        id: buttons
        anchors.right: parent.right
        y: 10
        spacing: 12

        Button {
            width: 196
            widget: root.at("useAllStones")
        }
        PriceButton {
            width: 196
            widget: root.at("useStone")
            price: root.at("stonePrice")
        }
    }
}

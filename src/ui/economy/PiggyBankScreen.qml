import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Piggy Bank"
    close: at("piggyClose")
    panelWidth: 960
    panelHeight: 540

    Alcove {
        id: alcove
        width: 400
        height: parent.height
        isFestive: true

        Art {
            id: pig
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 360
            height: 312
            source: "ui/piggy-bank"
            transformOrigin: Item.Bottom

            SequentialAnimation on rotation {
                running: pig.visible
                loops: Animation.Infinite

                PauseAnimation { duration: 1800 }
                NumberAnimation { to: -4; duration: 90 }
                NumberAnimation { to: 4; duration: 140 }
                NumberAnimation { to: 0; duration: 320; easing.type: Easing.OutBack; easing.overshoot: 4 }
            }
        }
        Purse {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 366
            width: 260
            height: 72
            widget: root.at("piggyGemText")
            icon: "icons/gem"
            size: 40
        }
    }
    Column {
        x: alcove.width + 22
        y: 10
        width: parent.width - x - 4
        spacing: 18

        Paragraph {
            text: "Every enemy you slay drops gems into the bank. Shake it every 4 hours for a tenth of them!"
            size: 26
        }
        Strip {
            width: parent.width
            height: 200

            Label { x: 22; y: 20; text: "Capacity" }
            Label { x: parent.width - width - 22; y: 20; widget: root.at("maxGemText"); icon: "icons/gem" }
            Bar {
                x: 20
                y: 66
                width: parent.width - 40
                height: 44
                widget: root.at("piggySlider")
                hue: Theme.Purple
            }
            Label { x: 22; y: 132; text: "Next shake"; size: 30; baseColor: Theme.gold }
            Label {
                x: parent.width - width - 22
                y: 132
                widget: root.at("payoutText")
                icon: "icons/gem"
                size: 30
                baseColor: Theme.gold
            }
        }
    }
    Button {
        x: (alcove.width + 18 + parent.width - width) / 2
        anchors.bottom: parent.bottom
        width: 320
        height: 96
        widget: root.at("shakeButton")
        icon: "icons/ad"
        size: 36
    }
}

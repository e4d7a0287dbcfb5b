pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Modal {
    id: root

    readonly property Widget stars: at("ratingStars")

    title: "Rate us"
    close: at("ratingClose")
    panelWidth: 760
    panelHeight: 560

    Alcove {
        y: 10
        width: parent.width
        height: 170
        isFestive: true

        Picture { x: 22; y: 15; size: 140; source: "hero/head" }
        Label { x: 180; y: 18; width: parent.width - x - 20; text: "Enjoying Tomewalker?"; size: 36; align: Qt.AlignHCenter }
        Label { x: 180; y: 66; width: parent.width - x - 20; text: "Any rating earns you"; align: Qt.AlignHCenter }
        Label {
            x: 180
            y: 100
            width: parent.width - x - 20
            widget: root.at("ratingReward")
            icon: "icons/gem"
            size: 44
            align: Qt.AlignHCenter
            baseColor: Theme.gold
        }
    }
    Inset {
        y: 194
        width: parent.width
        height: 146

        Row {
            anchors.centerIn: parent

            Repeater {
                model: root.stars.count

                Pressable {
                    id: star

                    required property int index

                    width: 124
                    height: 124
                    widget: root.stars.row(index)

                    Picture {
                        anchors.centerIn: parent
                        size: 108
                        source: "icons/star"
                        tint: "#8C7F88"
                        opacity: 0.4
                        scale: 0.9
                    }
                    Picture {
                        anchors.centerIn: parent
                        size: 108
                        source: "icons/star"
                        scale: star.widget.selected ? 1 : 0

                        Behavior on scale {
                            NumberAnimation { duration: 160; easing.type: Easing.OutQuad }
                        }
                    }
                }
            }
        }
    }
    Paragraph {
        y: 350
        widget: root.at("ratingHint")
        text: "Tap the stars to choose your rating."
        size: 26
        baseColor: Theme.lips[Theme.Red]
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 280
        widget: root.at("ratingSend")
        text: "Rate"
    }
}

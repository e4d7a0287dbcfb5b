import QtQuick
import Tomewalker

// Stands in for the whole game scene, on black. Nothing here may animate: the window is to be redrawn only when a text
// changes or the slider moves.
Group {
    id: root

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "black"

        Blocker {}
    }
    Label {
        x: 32
        y: 22
        text: "Battery Saver"
        size: 30
        baseColor: "#B9A6C4"
    }
    Label {
        x: parent.width - width - 32
        y: 22
        widget: root.at("saverBattery")
        icon: "icons/battery"
        size: 30
        baseColor: Theme.lime
    }
    Column {
        anchors.centerIn: parent
        spacing: 14

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            widget: root.at("saverHero")
            size: 170
        }
        Label {
            width: parent.width
            height: 64
            widget: root.at("saverTime")
            icon: "icons/clock"
            size: 38
            align: Qt.AlignHCenter
        }
        Grid {
            columns: 4
            spacing: 14

            SaverTally { widget: root.at("saverEnemies"); icon: "icons/enemy"; caption: "Enemies" }
            SaverTally { widget: root.at("saverCoins"); icon: "icons/coins"; caption: "Coins" }
            SaverTally { widget: root.at("saverExp"); icon: "icons/exp"; caption: "Experience" }
            SaverTally { widget: root.at("saverLevels"); icon: "icons/level-up"; caption: "Levels" }
            SaverTally { widget: root.at("saverGearNuts"); icon: "icons/stone-12"; caption: "Gear nuts" }
            SaverTally { widget: root.at("saverSoulPieces"); icon: "icons/stone-13"; caption: "Soul pieces" }
            SaverTally { widget: root.at("saverOysters"); icon: "icons/stone-14"; caption: "Oysters" }
            SaverTally { widget: root.at("saverMapBonus"); icon: "icons/map-bonus"; caption: "Map bonus" }
        }
        Item { width: 1; height: 18 }
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 660
            height: 104
            radius: 42
            color: "#1B1322"

            Slider {
                id: slider
                anchors.centerIn: parent
                width: parent.width - 20
                widget: root.at("saverSlider")
                knobSize: 84
                icon: "icons/arrow-right"
                jumps: false

                Label {
                    anchors.centerIn: parent
                    visible: slider.value < 0.25
                    text: "Slide to return"
                    size: 22
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The hero on his pedestal among the things that he wears. For the skin totals he steps aside, keeping only his skin.
Alcove {
    id: root

    required property Widget screen
    readonly property Widget totals: screen.at("skinBonusesText")
    readonly property int skinSlot: 5

    Label {
        x: 12
        y: 12
        width: root.width - 24
        height: 34
        size: 24
        align: Qt.AlignHCenter
        widget: root.screen.at("mergeBonusText")
    }
    Group {
        id: hero
        x: root.totals.shown ? 140 : root.width / 2
        y: root.totals.shown ? 420 : 286
        scale: root.totals.shown ? 0.64 : 1
        widget: root.screen.at("inventoryHero")
        onPulsed: {
            cheer.restart()
            sparkles.play()
        }

        Behavior on x { NumberAnimation { duration: 160; easing.type: Easing.OutQuad } }
        Behavior on y { NumberAnimation { duration: 160; easing.type: Easing.OutQuad } }
        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutQuad } }

        Art {
            x: -170
            y: -286
            width: 340
            height: 350
            source: "ui/pedestal"
        }
        FigureView {
            id: figure
            x: -width / 2 - 6
            y: -height
            width: 240
            height: 260
            transformOrigin: Item.Bottom
            widget: hero.widget
            clipName: "Idle"
            zoom: 1.16
        }
        Sparkles {
            id: sparkles
            y: -110
            reach: 130
        }
        Bounce {
            id: cheer
            item: figure
        }
    }
    // In the order of state::ItemType.
    Repeater {
        model: [[312, 58], [12, 174], [312, 174], [12, 58], [12, 290], [312, 290], [162, 352]]

        GearSlot {
            required property int index
            required property var modelData

            x: modelData[0]
            y: modelData[1]
            width: 96
            height: 96
            visible: !root.totals.shown || index === root.skinSlot
            widget: root.screen.at("equippedSlots").row(index)
        }
    }
    Plate {
        x: 12
        y: 52
        width: root.width - 24
        height: 214
        visible: root.totals.shown
        color: Theme.cream

        Label {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 10
            size: 22
            outlined: false
            wrap: true
            widget: root.totals
        }
    }
}

import QtQuick
import Tomewalker

// An economy::ItemCell. If it is `draggable` its item follows the finger, and springs back unless the drop took it.
Group {
    id: root

    property bool draggable
    // Whether an item is being held over it.
    property bool isTarget
    readonly property Widget placeholder: at("placeholder")
    readonly property bool isEmpty: placeholder.shown
    readonly property bool isDragged: touch.drag.active

    // Both give the finger's position in this item's parent.
    signal draggedTo(point position)
    signal released(point position)

    function putBack() {
        homing.restart()
        if (isEmpty)
            homing.complete()
    }

    implicitWidth: 104
    implicitHeight: 104
    z: isDragged || homing.running ? 2 : rays.running || widget.selected ? 1 : 0
    onPulsed: {
        rays.play()
        flash.play()
        sparkles.play()
        bounce.restart()
    }

    Plate {
        anchors.fill: parent
        anchors.margins: -7
        visible: root.widget.selected || root.isTarget
        color: root.isTarget ? Theme.gold : "white"
        radius: 23
        outline: 3
    }
    // The empty slot, which an item hides unless it has moved or shrunk.
    Frame {
        anchors.fill: parent
        visible: root.isEmpty || holder.x !== 0 || holder.y !== 0 || holder.scale < 1 || piece.scale < 1
        icon: root.placeholder.icon
        tint: "#A39AA0"
    }
    OnDemand {
        id: rays
        anchors.centerIn: parent
        sourceComponent: MergeRays {}
    }
    Item {
        id: holder
        width: root.width
        height: root.height
        visible: !root.isEmpty

        GearPiece {
            id: piece
            anchors.fill: parent
            cell: root.widget
            scale: root.isDragged ? 1.12 : touch.containsPress ? 0.92 : 1

            Behavior on scale {
                NumberAnimation { duration: 110; easing.type: Easing.OutBack }
            }
        }
        OnDemand {
            id: flash
            anchors.fill: parent
            sourceComponent: MergeFlash {}
        }
    }
    Sparkles {
        id: sparkles
        anchors.centerIn: parent
        reach: 120
    }
    TouchArea {
        id: touch
        drag.target: root.draggable && !root.isEmpty ? holder : null
        onPressed: homing.complete()
        onClicked: root.widget.tap()
        onPositionChanged: mouse => {
            if (root.isDragged)
                root.draggedTo(mapToItem(root.parent, mouse.x, mouse.y))
        }
        onReleased: mouse => {
            if (root.isDragged) {
                root.released(mapToItem(root.parent, mouse.x, mouse.y))
                root.putBack()
            }
        }
        onCanceled: root.putBack()
    }
    NumberAnimation {
        id: homing
        target: holder
        properties: "x,y"
        to: 0
        duration: 160
        easing.type: Easing.OutCubic
    }
    Bounce {
        id: bounce
        item: holder
        peak: 1.35
    }
}

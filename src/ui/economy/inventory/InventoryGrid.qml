pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The slots of one inventory. A dragged item drops on the slot under the finger; the gaps count to the nearest slot.
Group {
    id: root

    readonly property int columns: 6
    readonly property int pitch: 115
    readonly property int gap: 11
    property int targetSlot: -1

    function slotAt(position: point): int {
        if (position.x < 0 || position.x >= width || position.y < 0 || position.y >= height)
            return -1
        return Math.floor(position.y / pitch) * columns + Math.floor(position.x / pitch)
    }

    width: columns * pitch
    height: widget.count / columns * pitch

    Repeater {
        model: root.widget.count

        GearSlot {
            required property int index

            x: index % root.columns * root.pitch + Math.floor(root.gap / 2)
            y: Math.floor(index / root.columns) * root.pitch + Math.floor(root.gap / 2)
            width: root.pitch - root.gap
            height: width
            widget: root.widget.row(index)
            draggable: true
            isTarget: root.targetSlot === index && !isDragged
            onIsDraggedChanged: root.targetSlot = -1
            onDraggedTo: position => root.targetSlot = root.slotAt(position)
            onReleased: position => {
                const slot = root.slotAt(position)
                if (slot >= 0)
                    root.widget.row(slot).drop(widget)
            }
        }
    }
}

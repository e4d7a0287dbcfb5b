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
    // Set shortly before the screen is unloaded (`LazyScreen.leaving`). Unmaking every slot at once took a whole frame,
    // so from then on the slots go a few a frame, and if the screen comes back first, they come back the same way.
    property bool leaving
    readonly property int wanted: leaving ? 0 : widget.count
    readonly property int slotsAFrame: 3
    // Until the first leaving, the slots are made with the screen, all in one go.
    property int made: widget.count

    function slotAt(position: point): int {
        if (position.x < 0 || position.x >= width || position.y < 0 || position.y >= height)
            return -1
        return Math.floor(position.y / pitch) * columns + Math.floor(position.x / pitch)
    }

    width: columns * pitch
    height: widget.count / columns * pitch

    Timer {
        interval: 16
        repeat: true
        running: root.made !== root.wanted
        onTriggered: root.made += Math.max(-root.slotsAFrame, Math.min(root.slotsAFrame, root.wanted - root.made))
    }
    // The slots are painted as one node: a change of tab changes every slot at once, and as nodes of their own, the
    // renderer spent more on keeping track of them than on painting them.
    SpriteGroup {
        anchors.fill: parent

        Repeater {
            model: Rows {
                count: root.made
            }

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
}

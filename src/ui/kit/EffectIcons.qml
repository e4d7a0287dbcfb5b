pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// An icon for each row of a list of running effects, placed by the positioner around it.
Repeater {
    id: root

    required property Widget widget

    model: widget.count

    EffectIcon {
        required property int index

        widget: root.widget.row(index)
    }
}

import QtQuick
import Tomewalker

// An item that follows a widget: it takes its name and is visible while the widget is shown.
Item {
    id: root

    property Widget widget
    signal pulsed

    function at(path: string): Widget {
        return widget ? widget.at(path) : null
    }

    objectName: widget ? widget.name : ""
    visible: !widget || widget.shown

    Connections {
        target: root.widget
        function onPulsed() {
            root.pulsed()
        }
    }
}

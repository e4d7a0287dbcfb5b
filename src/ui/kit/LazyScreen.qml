import QtQuick
import Tomewalker

// Loads a screen when its widget is first shown. Among the screens of one parent, the last one opened lies on top.
Loader {
    id: root

    required property Widget widget
    // The name of the screen's QML file; its root item gets the widget.
    required property string layout
    readonly property bool shown: widget.shown

    function open() {
        if (!shown)
            return
        if (status === Loader.Null)
            setSource(layout + ".qml", { widget: widget })
        let top = 0
        for (let i = 0; i < parent.children.length; ++i)
            top = Math.max(top, parent.children[i].z)
        z = top + 1
    }

    anchors.fill: parent
    visible: shown
    onShownChanged: open()
    Component.onCompleted: open()
}

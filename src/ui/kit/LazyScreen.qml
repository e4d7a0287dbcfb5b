import QtQuick
import Tomewalker

// Loads a screen when its widget is shown, and unloads it a while after it has been closed. Among the screens of one
// parent, the last one opened lies on top.
Loader {
    id: root

    required property Widget widget
    // The name of the screen's QML file; its root item gets the widget.
    required property string layout
    // Unloads the screen for the time being. Its widgets keep all that it shows.
    property bool suspended
    // Off for what must be there in the very frame in which it is shown.
    property bool gradual: true
    readonly property ArtWindow window: Window.window as ArtWindow
    readonly property bool shown: widget.shown
    // A screen built over several frames shows from the frame after the one that finished it, which has had its share.
    property bool settled

    function open() {
        if (!shown || suspended)
            return
        if (status === Loader.Null) {
            asynchronous = gradual && window !== null && window.spreadsWork
            settled = !asynchronous
            if (asynchronous)
                window.beginScreen()
            setSource(layout + ".qml", { widget: widget })
        }
        // Each reading of `children` makes a new list for the script, so it is read once.
        const siblings = parent.children
        let top = 0
        for (let i = 0; i < siblings.length; ++i)
            top = Math.max(top, siblings[i].z)
        z = top + 1
    }

    // Set for the last half second before the screen is unloaded, three seconds after it was closed, so that a large
    // screen can let go of its parts a few at a time first.
    readonly property bool leaving: departure.isDue && !shown && status === Loader.Ready

    anchors.fill: parent
    visible: shown && status === Loader.Ready && settled
    onLoaded: if (!settled) window.settleNextFrame(root)
    onShownChanged: {
        departure.isDue = false
        open()
    }
    onSuspendedChanged: suspended ? setSource("") : open()
    Component.onCompleted: open()

    Timer {
        id: departure

        property bool isDue

        interval: 2500
        running: !root.shown && root.status === Loader.Ready
        onTriggered: isDue = true
    }
    Timer {
        interval: 500
        running: root.leaving
        onTriggered: {
            departure.isDue = false
            root.window?.dismantle(root.item)
            root.setSource("")
        }
    }
}

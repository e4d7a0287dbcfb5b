import QtQuick

// An effect that is made at its first `play()`, for the many items that may never need theirs. The effect has a
// `play()` and a `running`.
Loader {
    id: root

    readonly property bool running: item !== null && item.running

    function play() {
        if (item)
            item.play()
        else
            active = true
    }

    active: false
    onLoaded: item.play()
}

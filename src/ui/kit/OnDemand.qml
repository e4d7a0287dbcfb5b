import QtQuick

// An effect that is made at its first `play()`, for the many items that may never need theirs. The effect plays
// whenever its `plays` changes, and keeps this loader's `running` up to date.
Loader {
    id: root

    property int plays
    property bool running

    function play() {
        active = true
        ++plays
    }

    active: false
    // Hidden until then, so that the touches, the groups and the renderer that look through a screen's items pass it by.
    visible: active

    Binding {
        target: root.item
        property: "plays"
        value: root.plays
    }
}

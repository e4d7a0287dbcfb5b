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

    Binding {
        target: root.item
        property: "plays"
        value: root.plays
    }
}

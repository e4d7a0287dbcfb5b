import QtQuick
import Tomewalker

// The badge of a frame: a text on a dark pill, as wide as its text, but at most `room`.
Well {
    property real room: Infinity

    width: Math.min(Math.max(implicitWidth, height), room)
    height: 33
    padding: 5
    size: 22
}

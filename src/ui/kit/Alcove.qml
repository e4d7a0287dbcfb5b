import QtQuick
import Tomewalker

// A lit niche in the parchment, for whatever is on show: blue for a figure, purple for a prize.
Plate {
    property bool isFestive

    radius: 20
    color: isFestive ? "#45286E" : "#30486A"
    glowColor: isFestive ? "#A15DE6" : "#4A8090"
}

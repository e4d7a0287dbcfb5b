pragma Singleton
import QtQuick
import Tomewalker

// The colours and measures of the game's look.
QtObject {
    // In the order of shell::ButtonColor.
    enum Hue { LightBlue, DarkBlue, LightGrey, DarkGrey, Green, Purple, Red, White, Yellow, Orange }
    readonly property var faces: ["#4FC0F5", "#3B63C8", "#C3C6D2", "#696A80", "#67C83C",
                                  "#A15DE6", "#EE5049", "#FFF8EA", "#FFD23F", "#FF9430"]
    readonly property var lips: ["#2A86C8", "#283F8E", "#8B8CA3", "#46445A", "#398F35",
                                 "#6C38AE", "#AE2C3F", "#D6C2A6", "#D9961F", "#CC5C22"]
    readonly property var glosses: ["#A5E4FF", "#7398EC", "#E9EBF2", "#9495AB", "#B0EC72",
                                    "#CFA2FA", "#FF9682", "#FFFFFF", "#FFF09A", "#FFC677"]

    readonly property color ink: "#3B2231"
    readonly property color cream: "#FFF6DF"
    readonly property color gold: "#FFD95A"
    readonly property color lime: "#B0EC72"
    readonly property color well: "#54384C"
    readonly property color strip: "#6B4552"
    readonly property color inset: "#EBCFA0"
    readonly property color insetEdge: "#DDBB8A"
    readonly property color frame: "#A5653C"
    readonly property color shade: "#B0140C1C"

    // Pure red is too dark on the ink of an outline, and pure green too shrill.
    readonly property var tones: ({ "#ff0000": "#FF8478", "#00ff00": "#A8F062" })

    // No touch area is smaller than this either way.
    readonly property int touchSize: 88
    readonly property int margin: 10

    // The colour that a widget asks for its text, if it does.
    function textColor(widget: Widget, usual: color): color {
        return widget && widget.textColor ? tones[widget.textColor.toLowerCase()] || widget.textColor : usual
    }
}

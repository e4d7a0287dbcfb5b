import QtQuick
import Tomewalker

// One map: its boss before its landscape, over the button that leads there.
Group {
    id: root

    readonly property bool isLocked: at("lock").shown

    Strip {
        anchors.fill: parent
    }
    LandscapeView {
        id: scenery
        x: 8
        y: 8
        width: root.width - 16
        height: root.height - 84
        landscape: root.at("scenery").text
        mood: root.at("scenery").icon
        opacity: root.isLocked ? 0.45 : 1
    }
    FigureView {
        x: scenery.x + scenery.width - width - 8
        y: scenery.y + 22
        width: 130
        height: scenery.height - 30
        visible: !root.isLocked
        widget: root.at("boss")
    }
    Picture {
        anchors.centerIn: scenery
        anchors.verticalCenterOffset: 12
        widget: root.at("lock")
        size: 68
        source: "icons/lock"
    }
    Label {
        x: 16
        y: 8
        widget: root.at("name")
        size: 26
        baseColor: "white"
    }
    Button {
        x: 6
        y: root.height - height - 5
        width: root.width - 12
        height: 74
        widget: root.at("enter")
        // The first word of a long text goes on a line of its own.
        caption: root.isLocked ? widget.text.split(" ")[0] : ""
        text: widget.text.slice(caption.length).trim()
        radius: 14
    }
}

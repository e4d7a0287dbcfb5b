import QtQuick
import Tomewalker

// A fighter on a pedestal in a spotlight, under his name.
Alcove {
    id: root

    readonly property alias name: name
    readonly property alias figure: figure
    // Where his feet are.
    property real floor: height - 150

    implicitWidth: 350

    Art {
        x: (root.width - width) / 2
        y: root.floor - 286
        width: 340
        height: 350
        source: "ui/pedestal"
    }
    FigureView {
        id: figure
        y: root.floor - height
        width: root.width
        height: 280
        clipName: "Idle"
        zoom: 1.35
    }
    Label {
        id: name
        x: 12
        y: 20
        width: root.width - 24
        size: 34
        align: Qt.AlignHCenter
    }
}

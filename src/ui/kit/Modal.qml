pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// A framed parchment over a shade that keeps every touch from what lies behind. It pops in when its widget is shown, and
// its children fill the parchment. With a `close` widget it has a close button on its corner.
Group {
    id: root

    default property alias content: content.data
    property alias title: ribbon.text
    property alias titleIcon: ribbon.icon
    property Widget close
    property real panelWidth: 1200
    property real panelHeight: 654
    // From 0 to 1 as the panel pops in. In software, where every move of a whole screen paints all of it again, the
    // panel stands still from its first frame and only the shade falls.
    property real arrival: 1
    // From 0 to 1 as the shade darkens what lies behind.
    property real dusk: 1
    readonly property bool isSoftware: GraphicsInfo.api === GraphicsInfo.Software
    readonly property real contentTop: title ? 50 : 30
    readonly property real contentMargin: 30
    readonly property bool hidesWorld: visible && (isSoftware || !entrance.running)
                                       && panelWidth * panelHeight >= 0.8 * width * height

    anchors.fill: parent
    onVisibleChanged: if (visible) entrance.restart()
    // Once a panel that hides nearly all of the world is at rest, the world stands still behind it.
    onHidesWorldChanged: (Window.window as ArtWindow)?.cover(root, hidesWorld)
    Component.onCompleted: if (visible) entrance.restart()

    // In software every change to the shade paints all that lies behind it again. There it does not fade but falls a
    // third of the screen at a time, in the frames after the one in which the panel appears.
    Repeater {
        parent: root
        model: [0, 0.5, 0.8]

        Shade {
            required property int index
            required property real modelData

            y: Math.round(root.height * index / 3)
            width: root.width
            height: Math.round(root.height * (index + 1) / 3) - y
            color: Theme.shade
            visible: !root.isSoftware || root.arrival > modelData
            opacity: root.isSoftware ? 1 : root.dusk
        }
    }
    Blocker { parent: root }
    Item {
        id: panel
        parent: root
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2) + 13
        scale: root.isSoftware ? 1 : 0.86 + 0.14 * root.arrival
        width: root.panelWidth
        height: root.panelHeight

        Rectangle {
            anchors.fill: parent
            radius: 30
            color: Theme.frame
            border { width: 4; color: Theme.ink }

            Rectangle { x: 50; y: 7; width: parent.width - 100; height: 3; color: "#D69A5E" }
            Rectangle { x: 50; y: parent.height - 11; width: parent.width - 100; height: 5; color: "#7F472E" }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 15
            radius: 18
            color: "#FCE9C2"
            border { width: 3; color: Theme.ink }
        }
        // The software renderer paints nothing anew behind an opaque rectangle without corners. Without these, the world
        // that moves behind the panel has the whole screen painted again in every frame.
        Rectangle {
            anchors { fill: parent; leftMargin: 18; rightMargin: 18; topMargin: 33; bottomMargin: 33 }
            color: "#FCE9C2"
        }
        Rectangle {
            anchors { fill: parent; leftMargin: 33; rightMargin: 33; topMargin: 18; bottomMargin: 18 }
            color: "#FCE9C2"
        }
        Repeater {
            model: 4

            Picture {
                required property int index

                x: index === 0 || index === 3 ? -4 : panel.width - 50
                y: index < 2 ? -4 : panel.height - 50
                size: 54
                rotation: 90 * index
                source: "ui/corner"
            }
        }
        Item {
            id: content
            anchors.fill: parent
            anchors.margins: root.contentMargin
            anchors.topMargin: root.contentTop
        }
        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: -34
            visible: text !== ""
            maximumWidth: panel.width - 240
        }
        Button {
            x: panel.width - 56
            y: -38
            visible: root.close !== null && root.close.shown
            widget: root.close
            text: ""
            icon: "icons/close"
            hue: Theme.Red
            radius: 24
        }
    }
    ParallelAnimation {
        id: entrance

        NumberAnimation { target: root; property: "dusk"; from: 0; to: 1; duration: 120 }
        NumberAnimation { target: root; property: "arrival"; from: 0; to: 1; duration: 180; easing.type: Easing.OutBack }
    }
}

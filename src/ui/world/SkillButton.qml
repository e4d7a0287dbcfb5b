import QtQuick
import Tomewalker

// An active skill: bright while it is ready, filling up again while it cools down, dark behind a lock until it is learnt.
Pressable {
    id: root

    readonly property Widget timer: at("timer")
    readonly property bool isLocked: at("lockIcon").shown
    readonly property bool isReady: !timer.shown

    implicitWidth: 90
    implicitHeight: 90
    onIsReadyChanged: if (isReady) sparkles.play()

    Plate {
        anchors.fill: parent
        radius: width / 2
        color: root.isReady ? Theme.gold : root.isLocked ? "#8B8CA3" : "#D5DCEA"
    }
    Picture {
        anchors.centerIn: parent
        size: 76
        source: root.widget.icon
        tint: root.isLocked ? "#D8463F72" : "transparent"
    }
    Item {
        x: 7
        y: 7
        width: 76
        height: Math.ceil(76 * root.timer.value)
        clip: true

        Plate {
            width: 76
            height: 76
            radius: 38
            outline: 0
            color: "#B81C1838"
        }
    }
    Label {
        anchors.centerIn: parent
        widget: root.timer
        size: 24
        baseColor: "white"
    }
    Picture {
        anchors.centerIn: parent
        widget: root.at("lockIcon")
        size: 44
        source: "icons/lock"
    }
    Note {
        anchors.horizontalCenter: parent.horizontalCenter
        widget: root.at("cooldownReduced")
        baseColor: Theme.lime
    }
    Sparkles {
        id: sparkles
        anchors.centerIn: parent
        reach: 60
    }
}

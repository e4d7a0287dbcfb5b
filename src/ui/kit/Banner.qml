import QtQuick
import Tomewalker

// An announcement: a medal on a gilded band, which springs in when it appears. It takes no touches.
Group {
    id: root

    property alias text: label.text
    property alias icon: medal.source
    property int hue: Theme.DarkBlue

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    implicitWidth: Math.ceil(label.implicitWidth / 4) * 4 + 100
    implicitHeight: 58
    onVisibleChanged: if (visible) entrance.restart()
    onPulsed: entrance.restart()

    Plate {
        anchors { fill: parent; leftMargin: 20; topMargin: 2; bottomMargin: 2 }
        radius: height / 2
        outline: 3.5
        color: Theme.gold

        Plate {
            anchors { fill: parent; margins: 6 }
            radius: height / 2
            outline: 0
            color: Theme.lips[root.hue]
            glowColor: Theme.faces[root.hue]
        }
    }
    Picture {
        id: medal
        anchors.verticalCenter: parent.verticalCenter
        size: 66

        Sparkles { id: sparkles; anchors.centerIn: parent }
    }
    Label {
        id: label
        x: 72
        height: root.height - 2
        size: 28
        baseColor: "white"
    }
    ParallelAnimation {
        id: entrance

        ScriptAction { script: sparkles.play() }
        NumberAnimation { target: root; property: "scale"; from: 0.4; to: 1; duration: 220; easing.type: Easing.OutBack }
    }
}

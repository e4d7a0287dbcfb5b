import QtQuick
import Tomewalker

// A heading on a dark card, over a row of choices.
Group {
    id: root

    default property alias choices: choices.data
    property alias heading: heading.text

    implicitWidth: 2 * Math.ceil(Math.max(choices.width, heading.implicitWidth) / 2) + 56
    implicitHeight: 178

    Strip {
        anchors.fill: parent
        radius: 28
    }
    Label {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        size: 28
    }
    Row {
        id: choices
        anchors.horizontalCenter: parent.horizontalCenter
        y: 58
        spacing: 16
    }
}

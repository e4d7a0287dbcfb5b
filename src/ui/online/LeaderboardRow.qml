import QtQuick
import Tomewalker

// One place of a leaderboard: blue if it is the player's own, pale while nobody holds it.
Group {
    id: root

    property string scoreIcon
    readonly property bool isOwn: at("ownMark").shown
    readonly property bool isVacant: name.text === ""

    Strip {
        anchors.fill: parent
        radius: 16
        color: root.isOwn ? Theme.faces[Theme.DarkBlue] : Theme.strip
        lipColor: root.isOwn ? Theme.lips[Theme.DarkBlue] : Theme.well
        opacity: root.isVacant ? 0.3 : 1
    }
    Item {
        anchors { fill: parent; bottomMargin: 4; rightMargin: 20 }

        Picture {
            anchors.centerIn: rank
            widget: root.at("rankIcon")
            size: 46
        }
        Label {
            id: rank
            x: 6
            width: 70
            height: parent.height
            widget: root.at("rankText")
            size: 28
            align: Qt.AlignHCenter
        }
        Label {
            id: name
            anchors { left: rank.right; leftMargin: 8; right: score.left; rightMargin: 16 }
            height: parent.height
            widget: root.at("usernameText")
            icon: "icons/player"
            isQuoted: true
            size: 28
        }
        Label {
            id: score
            anchors.right: parent.right
            width: 190
            height: parent.height
            widget: root.at("scoreText")
            icon: root.scoreIcon
            size: 28
            align: Qt.AlignRight
            baseColor: Theme.gold
        }
    }
}

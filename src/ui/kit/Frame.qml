import QtQuick
import Tomewalker

// A drawing in the frame of its rarity, with its stars and a badge. With no stars it is the grey of an empty slot.
Item {
    id: root

    property alias icon: art.icon
    property alias stars: art.stars
    property alias showsStars: art.showsStars
    property string badge
    property alias tint: art.tint

    implicitWidth: 104
    implicitHeight: 104

    FrameArt {
        id: art
        anchors.fill: parent
    }
    Well {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -3
        visible: root.badge !== ""
        width: Math.min(Math.max(implicitWidth, height), root.width + 6)
        height: 33
        padding: 5
        size: 22
        text: root.badge
    }
}

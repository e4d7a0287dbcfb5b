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
    property alias skin: art.skin

    implicitWidth: 104
    implicitHeight: 104

    FrameArt {
        id: art
        anchors.fill: parent
    }
    // Most frames have no badge, and a list of them makes all its rows in one frame. Once made, a badge is kept for the
    // frame's next drawing that has one.
    Loader {
        id: badge
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -3
        active: false
        visible: root.badge !== ""
        sourceComponent: Badge {}
    }
    Binding { when: root.badge !== ""; target: badge; property: "active"; value: true; restoreMode: Binding.RestoreNone }
    Binding { target: badge.item; property: "text"; value: root.badge }
    Binding { target: badge.item; property: "room"; value: root.width + 6 }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// A drawing in the frame of its rarity, with its stars and a badge. With no stars it is the grey of an empty slot.
Item {
    id: root

    property string icon
    property int stars
    property bool showsStars: true
    property string badge
    property alias tint: picture.tint
    readonly property int rarity: Math.min(stars, 3)

    implicitWidth: 104
    implicitHeight: 104

    Plate {
        anchors.fill: parent
        radius: 16
        color: ["#B9B2B4", "#3F9BEF", "#A55CEB", "#FF9A2B"][root.rarity]
        outlineColor: root.rarity > 0 ? Theme.ink : "#75616B"
        outline: root.rarity > 0 ? 4 : 3
    }
    Plate {
        anchors.fill: parent
        anchors.margins: 9
        visible: root.rarity > 0
        radius: 9
        outline: 2
        color: ["grey", "#2A62B8", "#5F329E", "#9E3A22"][root.rarity]
        glowColor: ["grey", "#6FBCF6", "#BE88F4", "#E8802E"][root.rarity]
        outlineColor: ["grey", "#2456A4", "#562C90", "#CF5A1E"][root.rarity]
    }
    Picture {
        id: picture
        anchors.centerIn: parent
        size: Math.round(root.width * 0.76)
        source: root.icon
    }
    // Unlit stars are hidden rather than unmade, since making them anew for each cell would slow down a tab change.
    Repeater {
        model: root.showsStars ? Math.max(root.stars, 3) : 0

        Picture {
            required property int index

            x: 4 + index * 16
            y: 3
            visible: index < root.stars
            size: 22
            source: "icons/star"
        }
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

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The banners over the fight, one under the other while several show. `widget` is the game scene.
Column {
    id: root

    required property Widget widget

    spacing: 2

    // Each text that its widget posts gets a banner of its own.
    component Poster: Connections {
        required property ListModel banners
        required property Widget widget
        required property string icon
        required property int hue

        target: widget

        function onPulsed() {
            banners.append({ poster: widget.name, line: widget.text, medal: icon, band: hue })
        }
    }

    Poster { banners: posted; widget: root.widget.at("bonusCollectedText"); icon: "icons/star"; hue: Theme.Green }
    Poster { banners: posted; widget: root.widget.at("questCompletedText"); icon: "icons/quests"; hue: Theme.Purple }

    Group {
        id: place
        width: root.width
        height: 78
        widget: root.widget.at("mapName")
        onVisibleChanged: if (visible) unfurl.restart()

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            text: place.widget.text
        }
        NumberAnimation {
            id: unfurl
            target: place
            property: "scale"
            from: 0.4
            to: 1
            duration: 220
            easing.type: Easing.OutBack
        }
    }
    Banner { widget: root.widget.at("levelUpText"); text: "Level Up!"; icon: "icons/level-up" }
    Repeater {
        model: ListModel { id: posted }

        Banner {
            id: banner

            required property string poster
            required property string line
            required property string medal
            required property int band
            required property int index

            objectName: poster
            text: line
            icon: medal
            hue: band
            Component.onCompleted: pulsed()

            Timer {
                interval: 2500
                running: true
                onTriggered: posted.remove(banner.index)
            }
        }
    }
}

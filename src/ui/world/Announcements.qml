pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The banners over the fight, one under the other while several show. `widget` is the game scene.
Item {
    id: root

    required property Widget widget

    // Each text that one of these posts gets a banner of its own.
    Repeater {
        model: ["bonusCollectedText", "questCompletedText"]

        Group {
            required property string modelData

            widget: root.widget.at(modelData)
            objectName: ""
            onPulsed: texts.append({ poster: modelData, line: widget.text })
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 156
        spacing: 2

        Banner { widget: root.widget.at("mapName"); size: 48; baseColor: Theme.cream }
        Banner { widget: root.widget.at("levelUpText"); text: "<sprite=0>Level Up!"; icon: "icons/level-up"; size: 36 }
        Repeater {
            model: ListModel { id: texts }

            Banner {
                id: banner

                required property string poster
                required property string line
                required property int index

                objectName: poster
                text: line
                size: 32
                Component.onCompleted: pulsed()

                Timer {
                    interval: 2500
                    running: true
                    onTriggered: texts.remove(banner.index)
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The banners over the fight, one under the other while several show. `widget` is the game scene.
Item {
    id: root

    required property Widget widget
    readonly property Widget posted: widget.at("bonusCollectedText")

    Connections {
        target: root.posted
        function onPulsed() {
            texts.append({ line: root.posted.text })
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

                required property string line
                required property int index

                objectName: root.posted.name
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

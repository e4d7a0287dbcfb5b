import QtQuick
import Tomewalker

// One dungeon: its boss, how strong that is, and the key that lets the hero in.
Group {
    id: root

    Strip {
        anchors.fill: parent
    }
    LandscapeView {
        id: scenery
        x: 8
        y: 8
        width: root.width - 16
        height: root.height - 186
        landscape: "dungeon"
    }
    FigureView {
        anchors.fill: scenery
        anchors.margins: 14
        anchors.topMargin: 48
        widget: root.at("boss")
        clipName: "Side_Idle"
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        widget: root.at("name")
        size: 28
        baseColor: Theme.gold
    }
    Well {
        anchors { right: scenery.right; top: scenery.bottom; topMargin: 6 }
        widget: root.at("keys")
        size: 22
    }
    Column {
        x: 20
        y: scenery.y + scenery.height + 6

        Label { widget: root.at("bossHp") }
        Label { widget: root.at("bossDamage") }
    }
    Button {
        id: info
        x: 10
        y: root.height - height - 12
        widget: root.at("info")
        icon: "icons/info"
    }
    Button {
        x: info.x + info.width + 8
        y: info.y
        width: root.width - x - 10
        widget: root.at("enter")
        caption: "Enter"
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The wares stand on three shelves, with their prices on the planks.
Group {
    id: root

    readonly property Widget tiles: at("marketTiles")
    readonly property int columns: Math.ceil(tiles.count / 3)
    readonly property int shelfPitch: 154
    // The most tiles a page has had. A page with fewer hides the rest, which the rules keep, so that changing pages
    // makes no tiles anew.
    property int tilesMade
    readonly property int tileCount: tiles.count

    anchors.fill: parent
    onTileCountChanged: tilesMade = Math.max(tilesMade, tileCount)
    Component.onCompleted: tilesMade = tileCount

    Modal {
        title: "Market"
        close: root.at("marketClose")
        panelWidth: 1000

        Tabs {
            id: tabs
            width: 690
            widget: root.at("marketTabs")
        }
        Purse { anchors.right: parent.right; y: 14; width: 232; widget: root.at("marketCoins") }
        Inset {
            id: shelves
            anchors.fill: parent
            anchors.topMargin: tabs.height + 8

            Repeater {
                model: 3

                Plate {
                    required property int index

                    x: 12
                    y: 120 + index * root.shelfPitch
                    width: shelves.width - 24
                    height: 42
                    radius: 10
                    color: "#B87646"
                    lipColor: "#7F472E"
                    lip: 7
                    outline: 3.5
                }
            }
            Repeater {
                model: root.tilesMade

                Pressable {
                    id: tile

                    required property int index

                    x: shelves.width / 2 + (index % root.columns - root.columns / 2) * width
                    y: 16 + Math.floor(index / root.columns) * root.shelfPitch
                    width: Math.floor(890 / root.columns)
                    height: 146
                    widget: root.tiles.row(index)

                    Frame {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 108
                        height: 108
                        icon: tile.widget.icon
                        stars: tile.widget.value
                    }
                    Label {
                        y: 106
                        width: tile.width
                        height: 34
                        size: 24
                        align: Qt.AlignHCenter
                        icon: "icons/coin"
                        text: tile.widget.text
                    }
                }
            }
            LockCover { widget: root.at("marketLock"); text: "Necklaces unlock at <sprite=0> Tier 2" }
        }
    }
    Item {
        anchors.fill: parent

        LazyScreen { widget: root.at("buyWindow"); layout: "BuyWindow" }
    }
}

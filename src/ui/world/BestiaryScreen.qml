pragma ComponentBehavior: Bound

import QtQuick
import Tomewalker

Modal {
    id: root

    component Value: Label {
        width: 214
        height: 40
        size: 22
    }

    title: "Bestiary"
    close: at("bestiaryClose")

    Tabs {
        id: tabs

        width: parent.width
        widget: root.at("bestiaryTabs")
        size: 22
        // The list goes back to its top before the rules change the rows, so that it keeps its rows and only shows them
        // anew: scrolled down as the page grew shorter, it would have made every row that it passed on its way up.
        onTapped: index => {
            if (index !== chosen)
                list.positionViewAtBeginning()
        }
        onChosenChanged: list.positionViewAtBeginning()
    }

    ScrollList {
        id: list

        anchors.fill: parent
        anchors.topMargin: tabs.height + 12
        widget: root.at("bestiaryRows")
        rowHeight: 154
        // Each row stands a figure, which is slow to make, and a page shows many; so rows are kept for other pages and
        // for rows that scroll in, and a page of another length makes or unmakes only the rows that differ.
        model: widget.rows
        reuseItems: true

        delegate: Group {
            id: entry

            required property int index

            width: list.rowWidth
            height: list.rowHeight
            widget: list.row(index)

            // All but the figure is painted as one node: the figure moves in every frame, and would have the whole row
            // painted anew with it.
            SpriteGroup {
                anchors.fill: parent

                Strip { anchors.fill: parent }
                Plate {
                    id: plate
                    x: 10
                    y: 9
                    width: 156
                    height: parent.height - 22
                    radius: 12
                    outline: 3
                    color: "#9FD4EE"
                    glowColor: "#EAF8FF"
                    lip: 22
                    lipColor: "#8CCB5E"
                }
                Label {
                    x: 182
                    y: 10
                    widget: entry.at("nameText")
                    size: 30
                    baseColor: Theme.gold
                }
                Row {
                    x: 182
                    y: 56

                    Value { widget: entry.at("hpText"); icon: "icons/health" }
                    Value { widget: entry.at("damageText"); icon: "icons/damage"; width: 238 }
                    Value { widget: entry.at("armorText"); icon: "icons/armor" }
                    Value { widget: entry.at("absorbChanceText"); icon: "icons/absorb"; width: 264 }
                }
                Row {
                    x: 182
                    y: 96

                    Value { widget: entry.at("coinText"); icon: "icons/coin" }
                    Value { widget: entry.at("expText"); icon: "icons/exp"; width: 238 }
                    Value { widget: entry.at("gemText"); icon: "icons/gem" }
                    Value { widget: entry.at("rankPointsText"); icon: "icons/rank-points"; width: 264 }
                }
            }
            FigureView {
                x: plate.x + 10
                y: plate.y + 10
                width: plate.width - 20
                height: plate.height - 20
                widget: entry.at("portrait")
                clipName: "Side_Idle"
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Group {
    id: root

    anchors.fill: parent

    Modal {
        title: "Pets"
        close: root.at("petsClose")

        Inset {
            id: nest
            anchors { top: parent.top; bottom: eggs.top; bottomMargin: 12 }
            width: 250

            Notice { icon: "icons/egg"; message.text: "Dungeon bosses guard the eggs that hatch and raise your pets." }
        }
        Purse {
            id: eggs
            anchors.bottom: parent.bottom
            width: nest.width
            widget: root.at("eggsCounterText")
            icon: "icons/stone-5"
        }
        // Not a ScrollList, because each row is as high as its pet has bonuses.
        ListView {
            id: list

            readonly property Widget widget: root.at("pets")

            anchors.fill: parent
            anchors.leftMargin: nest.width + 14
            objectName: widget.name
            model: widget.count
            spacing: 8
            clip: true
            pixelAligned: true
            onVisibleChanged: positionViewAtBeginning()

            ScrollMark { view: list }

            delegate: ListRow {
                id: row

                required property int index

                width: list.width - 16
                height: description.implicitHeight + title.height + 22
                widget: list.widget.row(index)
                cell.icon: widget.icon
                cell.stars: 1 + index / 2
                title.widget: at("nameText")
                description.widget: at("descriptionText")

                Picture {
                    parent: row.cell
                    anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
                    size: 44
                    widget: row.at("lock")
                    source: "icons/lock"
                }
                Label {
                    width: buy.width
                    visible: !buy.widget.shown
                    text: "Comes only\nas a gift"
                    size: 24
                    align: Qt.AlignHCenter
                }
                PriceButton {
                    id: buy
                    width: 200
                    widget: row.at("buy")
                    icon: "icons/stone-5"
                }
            }
        }
    }
    Confirmation {
        widget: root.at("petsConfirm")
        picture.source: at("question").icon
        message.widget: at("question")
        yes.widget: at("yes")
        yes.caption: at("yes").text
        yes.text: at("priceText").text
        yes.icon: "icons/stone-5"
        no.widget: at("no")
    }
    Modal {
        widget: root.at("petUpgrade")
        title: root.at("petNameText").text
        panelWidth: 620
        panelHeight: 540

        Alcove {
            y: 6
            width: parent.width
            height: 356
            isFestive: true

            Showcase { anchors.centerIn: parent; width: 270; height: 270 }
        }
        FigureView {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: 300
            height: 250
            widget: root.at("petPortrait")
            clipName: "Side_Idle"
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            widget: root.at("petUpgradeClose")
            text: "OK"
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// One page of the gem shop: a card for each good.
Group {
    id: root

    anchors.fill: parent

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 3
        spacing: 14

        Repeater {
            model: root.widget.count

            Group {
                id: card

                required property int index

                width: root.widget.count > 2 ? 272 : 316
                height: 528
                widget: root.widget.row(index)

                Strip { anchors.fill: parent }
                Label {
                    x: 10
                    y: 16
                    width: card.width - 20
                    widget: card.at("titleText")
                    size: 32
                    align: Qt.AlignHCenter
                    baseColor: Theme.gold
                }
                Frame {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 72
                    width: 228
                    height: 228
                    icon: card.widget.icon
                    stars: card.index + 1
                    showsStars: false
                }
                Well {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 280
                    visible: text !== ""
                    widget: card.at("stockText")
                    size: 24
                    padding: 16
                }
                Label {
                    x: 10
                    y: 328
                    width: card.width - 20
                    height: 86
                    widget: card.at("descriptionText")
                    size: 24
                    wrap: true
                    align: Qt.AlignHCenter
                }
                Button {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: card.height - height - 22
                    width: 228
                    widget: card.at("buy")
                    icon: "icons/gem"
                    size: 34
                }
            }
        }
    }
}

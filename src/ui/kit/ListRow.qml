import QtQuick
import QtQuick.Layouts
import Tomewalker

// The row of every shop and upgrade list: a framed icon with a badge, a title over a description, and then the row's
// own children, which are usually its buttons. Set `title.widget`, `description.widget`, `cell.icon` and so on.
Group {
    id: root

    default property alias controls: controls.data
    readonly property alias cell: cell
    readonly property alias title: title
    readonly property alias description: description
    // A short text at the right end of the title's line.
    readonly property alias detail: detail
    property alias color: card.color

    implicitHeight: 112
    onPulsed: sparkles.play()

    Strip {
        id: card
        parent: root
        anchors.fill: parent
    }
    RowLayout {
        parent: root
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 3
        spacing: 14

        Frame {
            id: cell
            Layout.preferredWidth: Math.min(root.height - 24, 104)
            Layout.preferredHeight: Layout.preferredWidth
            showsStars: false
            stars: 1

            Sparkles {
                id: sparkles
                anchors.centerIn: parent
            }
        }
        Item {
            id: texts
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                id: title
                y: Math.round((texts.height - height - (description.text ? description.height : 0)) / 2)
                width: texts.width - detail.width
                size: 28
                baseColor: Theme.gold
            }
            Label {
                id: detail
                anchors.right: parent.right
                anchors.verticalCenter: title.verticalCenter
                size: 22
            }
            Label {
                id: description
                anchors.top: title.bottom
                width: texts.width
                height: Math.min(implicitHeight, texts.height - title.height - 8)
                size: 22
                wrap: true
            }
        }
        Row {
            id: controls
            spacing: 8
        }
    }
}

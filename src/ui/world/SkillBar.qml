pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

// The four active skills, under the hint that one of them needs an enemy.
Group {
    id: root

    property alias hint: hint.widget

    implicitWidth: row.width
    implicitHeight: row.height

    Row {
        id: row
        spacing: 4

        Repeater {
            model: root.widget.count

            SkillButton {
                required property int index

                widget: root.widget.row(index)
            }
        }
    }
    Well {
        id: hint
        anchors.right: parent.right
        anchors.bottom: parent.top
        anchors.bottomMargin: 8
        padding: 16
        text: "No enemy in reach!"
        baseColor: Theme.gold
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

Modal {
    id: root

    readonly property Widget actions: at("testActions")

    title: "Test panel"
    close: at("testClose")
    panelWidth: 1060
    panelHeight: 574

    Grid {
        y: 18
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        columnSpacing: 20
        rowSpacing: 12

        Repeater {
            model: root.actions.count

            Button {
                required property int index

                width: 480
                widget: root.actions.row(index)
                size: 28
            }
        }
    }
}

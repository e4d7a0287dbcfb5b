import QtQuick
import Tomewalker

// The tutorial's overlays. Only its box and its buttons take touches, so the hero can walk meanwhile.
Group {
    id: root

    anchors.fill: parent

    Group {
        x: root.width / 2
        width: root.width / 2
        height: root.height
        widget: root.at("tutorialMoveRight")

        Shade {
            anchors.fill: parent
            color: "#30FFFFFF"
        }
        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -50
            spacing: 104

            Well { text: "Hold here to walk right <sprite=0>"; icon: "icons/arrow-right"; size: 32; padding: 22 }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 90
                height: 90

                Picture { size: 90; source: "particles/ring" }
                Hand { distance: 0 }
            }
        }
    }
    // Over the town button.
    Item {
        x: Theme.margin
        y: root.height - Theme.margin - height
        width: Theme.touchSize
        height: Theme.touchSize

        Hand { widget: root.at("tutorialTownHand") }
    }
    TutorBox {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; leftMargin: 108 }
        widget: root.at("tutorialInfo")
        message: root.at("tutorialText")
        button: root.at("tutorialContinue")
    }
    Button {
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        width: Theme.touchSize
        widget: root.at("tutorialSkip")
        text: "Skip"
        size: 26
    }
}

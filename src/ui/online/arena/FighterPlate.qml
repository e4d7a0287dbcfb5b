import QtQuick
import Tomewalker

// A fighter's portrait, name, trophies and bars. It is `mirrored` for the one on the right, and jolts when he is hit.
Group {
    id: root

    property bool mirrored

    implicitHeight: 132
    onPulsed: jolt.restart()

    Plate {
        id: frame
        x: root.mirrored ? root.width - width : 0
        width: 124
        height: 132
        radius: 14
        color: Theme.lips[root.mirrored ? Theme.Red : Theme.LightBlue]
        glowColor: Theme.glosses[root.mirrored ? Theme.Red : Theme.LightBlue]

        Item {
            anchors { fill: parent; margins: 5 }
            clip: true

            FigureView {
                width: parent.width
                height: 174
                widget: root.at("portrait")
                mirrored: root.mirrored
                zoom: 0.95
            }
        }
    }
    Item {
        id: lines
        x: root.mirrored ? 0 : frame.width + 8
        width: root.width - frame.width - 8

        Label {
            x: root.mirrored ? trophies.width + 6 : 6
            width: lines.width - trophies.width - 12
            height: 44
            widget: root.at("usernameText")
            isQuoted: true
            size: 30
            align: root.mirrored ? Qt.AlignRight : Qt.AlignLeft
        }
        Well {
            id: trophies
            x: root.mirrored ? 0 : lines.width - width
            y: 2
            widget: root.at("trophiesText")
            icon: "icons/trophy"
            size: 24
            baseColor: Theme.gold
        }
        Bar { y: 48; width: lines.width; height: 42; widget: root.at("healthBar"); hue: Theme.Red; size: 26; mirrored: root.mirrored }
        Bar { y: 94; width: lines.width; height: 36; widget: root.at("armorBar"); hue: Theme.LightBlue; mirrored: root.mirrored }
        Picture { x: root.mirrored ? lines.width - 40 : -4; y: 47; size: 44; source: "icons/health" }
        Picture { x: root.mirrored ? lines.width - 38 : -2; y: 92; size: 40; source: "icons/armor" }
    }
    Bounce {
        id: jolt
        item: frame
        peak: 0.9
    }
}

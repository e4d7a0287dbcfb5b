import QtQuick
import Tomewalker

// A button whose reward is earned by watching an ad.
Button {
    id: root

    Picture {
        x: root.width - 38
        y: -16
        size: 48
        rotation: 10
        source: "icons/ad"
    }
}

import QtQuick
import Tomewalker

// Shows along a list's right edge which part of it is in view.
Rectangle {
    required property Flickable view

    parent: view
    x: view.width - width
    y: Math.max(0, Math.min(view.visibleArea.yPosition * view.height, view.height - height))
    width: 10
    height: Math.max(view.visibleArea.heightRatio * view.height, 24)
    radius: 5
    color: Theme.frame
}

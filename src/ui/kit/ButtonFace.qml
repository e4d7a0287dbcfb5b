import QtQuick
import Tomewalker

// The body of a button in one of the ten colours.
Plate {
    property int hue: Theme.LightBlue

    anchors.fill: parent
    color: Theme.faces[hue]
    lipColor: Theme.lips[hue]
    glossColor: Theme.glosses[hue]
    lip: 10
}

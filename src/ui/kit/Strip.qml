import QtQuick
import Tomewalker

// A dark card on the parchment, for outlined text.
Plate {
    color: Theme.strip
    lipColor: Theme.well
    lip: 6
    outline: 3.5
}

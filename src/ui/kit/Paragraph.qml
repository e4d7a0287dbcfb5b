import QtQuick
import Tomewalker

// Running text in dark ink, for parchment.
Label {
    width: parent ? parent.width : 0
    outlined: false
    wrap: true
    align: Qt.AlignHCenter
    size: 28
}

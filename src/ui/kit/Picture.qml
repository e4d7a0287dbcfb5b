import QtQuick
import Tomewalker

// A square drawing: its widget's icon, or a fixed `source`.
Art {
    property Widget widget
    property real size: 64

    objectName: widget ? widget.name : ""
    visible: !widget || widget.shown
    source: widget ? widget.icon : ""
    implicitWidth: size
    implicitHeight: size
}

import QtQuick
import Tomewalker

// Outlined text. It shows its widget's text, or a fixed `text`; `<sprite=0>` is `icon` unless the widget has its own.
OutlinedText {
    property Widget widget
    property string icon
    property color baseColor: outlined ? Theme.cream : Theme.ink

    objectName: widget ? widget.name : ""
    visible: !widget || widget.shown
    text: widget ? widget.text : ""
    color: widget && widget.textColor ? widget.textColor : baseColor
    sprites: [widget && widget.icon ? widget.icon : icon]
}

import QtQuick
import Tomewalker

// Outlined text. It shows its widget's text, or a fixed `text`; `<sprite=0>` is `icon` unless the widget has its own.
OutlinedText {
    property Widget widget
    property string icon
    // For words that a player or the server chose: they may be of any length, and may look like tags.
    property bool isQuoted
    property color baseColor: outlined ? Theme.cream : Theme.ink

    objectName: widget ? widget.name : ""
    visible: !widget || widget.shown
    text: widget ? widget.text : ""
    color: Theme.textColor(widget, baseColor)
    sprites: [widget && widget.icon ? widget.icon : icon]
}

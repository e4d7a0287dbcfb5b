import QtQuick
import Tomewalker

// A question with two answers. Set `message.text` or `message.widget`, `yes.widget` and `no.widget`.
Dialog {
    readonly property alias yes: yes
    readonly property alias no: no

    title: "Are you sure?"

    Button {
        id: no
        text: widget && widget.text ? widget.text : "No"
        hue: Theme.Red
    }
    Button {
        id: yes
        text: widget && widget.text ? widget.text : "Yes"
        hue: Theme.Green
    }
}

import QtQuick
import Tomewalker

// A button whose widget's text stands over its "priceText", or alone when there is no price.
Button {
    readonly property Widget price: at("priceText")

    caption: price.text ? widget.text : ""
    text: price.text || widget.text
}

import QtQuick
import Tomewalker

// A button whose own text says what it does, above the `price` if that has a text.
Button {
    property Widget price: at("priceText")

    caption: price.text ? widget.text : ""
    text: price.text || widget.text
    icon: price.icon
}

import QtQuick
import Tomewalker

// A button whose widget's text stands over its "priceText", or alone when there is no price.
PriceButton {
    price: at("priceText")
    icon: widget.icon
}

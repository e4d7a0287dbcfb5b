import QtQuick
import Tomewalker

Confirmation {
    title: "Back to Town"
    picture.source: "icons/town"
    message.text: "Do you want to go back to town?"
    yes.widget: at("goTownYes")
    no.widget: at("goTownNo")
}

import QtQuick
import Tomewalker

Confirmation {
    picture.source: "icons/tutor"
    message.text: "Do you want to skip the tutorial?"
    yes.widget: at("skipTutorialYes")
    no.widget: at("skipTutorialNo")
}

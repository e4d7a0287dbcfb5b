import QtQuick
import Tomewalker

Confirmation {
    picture.source: "icons/lose"
    message.text: "Giving up counts as a lost fight."
    yes.widget: at("giveUpYes")
    no.widget: at("giveUpNo")
}

import QtQuick
import Tomewalker

Confirmation {
    title: "Leave the Cave?"
    picture.source: "icons/cave"
    message.text: "The run ends here. You keep the chests and gems that you have collected."
    yes.widget: at("runLeaveYes")
    no.widget: at("runLeaveNo")
}

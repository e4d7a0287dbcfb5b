import QtQuick
import Tomewalker

PrizeDialog {
    title: "Time's up!"
    panelWidth: 760
    panelHeight: 540
    prize.source: "icons/solo-boss"
    name.widget: at("completedDamageText")
    button.widget: at("soloBossTown")
    button.text: "Go to Town"
    button.width: 280
}

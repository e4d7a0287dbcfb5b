import QtQuick
import Tomewalker

// One reward. A skin also shows its five parts.
PrizeDialog {
    id: root

    readonly property Widget parts: at("skinParts")
    readonly property real partsHeight: parts.count > 0 ? 80 : 0

    function celebrate() {
        prize.celebrate()
        confetti.play()
    }

    panelHeight: 580 + partsHeight
    prize.source: at("rewardPicture").icon
    name.widget: at("rewardNameText")
    amount.widget: at("rewardAmountText")
    button.widget: at("rewardPopUpClose")
    onPulsed: celebrate()

    SkinParts {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 388
        size: 80
        widget: root.parts
    }
    Confetti {
        id: confetti
        x: parent.width / 2
        y: 156
    }
}

import QtQuick
import Tomewalker

PrizeDialog {
    prize.source: at("rewardIconHolder").icon
    name.widget: at("rewardTitleText")
    amount.widget: at("rewardAmountText")
    button.widget: at("rewardScreenClose")
}

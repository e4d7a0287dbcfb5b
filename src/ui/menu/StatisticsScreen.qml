import QtQuick
import Tomewalker

Modal {
    id: root

    title: "Statistics"
    close: at("statisticsClose")

    Alcove {
        y: 10
        width: 590
        height: 116

        Picture { x: 24; y: 16; size: 84; source: "icons/stats" }
        Column {
            x: 134
            width: parent.width - x - 14
            anchors.verticalCenter: parent.verticalCenter

            Label { width: parent.width; visible: text !== ""; widget: root.at("statsUsername"); icon: "icons/player"; isQuoted: true; size: 34 }
            Label { widget: root.at("statsTier"); icon: "icons/tier"; size: 34; baseColor: Theme.gold }
        }
    }
    StatisticGroup {
        y: 136
        width: 590
        height: 214
        title: "Records"

        StatisticLine { widget: root.at("statsMaxDamageDealt"); icon: "icons/board-maxdamage" }
        StatisticLine { widget: root.at("statsTotalEnemiesSlayed"); icon: "icons/enemy" }
        StatisticLine { widget: root.at("statsTotalBossesSlayed"); icon: "icons/boss" }
    }
    StatisticGroup {
        y: 360
        width: 590
        height: 214
        title: "Drops"

        StatisticLine { widget: root.at("statsBuildingStoneDropChance"); icon: "icons/stone-12" }
        StatisticLine { widget: root.at("statsSoulStoneDropChance"); icon: "icons/stone-13" }
        StatisticLine { widget: root.at("statsEnhancementStoneDropChance"); icon: "icons/stone-14" }
    }
    StatisticGroup {
        x: 602
        y: 10
        width: parent.width - x
        height: parent.height - y
        title: "Bonuses"

        StatisticLine { widget: root.at("statsDamageBonus"); icon: "icons/damage" }
        StatisticLine { widget: root.at("statsArmorBonus"); icon: "icons/armor" }
        StatisticLine { widget: root.at("statsArmorPen"); icon: "icons/armor-pen" }
        StatisticLine { widget: root.at("statsAttackSpeedBonus"); icon: "icons/attack-speed" }
        StatisticLine { widget: root.at("statsMoveSpeedBonus"); icon: "icons/move-speed" }
        StatisticLine { widget: root.at("statsCritChanceBonus"); icon: "icons/crit-chance" }
        StatisticLine { widget: root.at("statsCritDamageBonus"); icon: "icons/crit-damage" }
        StatisticLine { widget: root.at("statsExpBonus"); icon: "icons/exp" }
        StatisticLine { widget: root.at("statsCoinBonus"); icon: "icons/coin" }
    }
}

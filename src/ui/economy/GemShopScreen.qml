import QtQuick
import Tomewalker

Group {
    id: root

    anchors.fill: parent

    Modal {
        title: "Gem Shop"
        close: root.at("shopClose")

        SideTabs {
            id: tabs
            widget: root.at("shopTabs")
        }
        Purse {
            anchors.bottom: parent.bottom
            width: tabs.width
            widget: root.at("gemBalance")
        }
        Inset {
            anchors.fill: parent
            anchors.leftMargin: tabs.width + 14

            GemShopShelf { visible: tabs.chosen === 0; widget: root.at("keys") }
            GemShopShelf { visible: tabs.chosen === 1; widget: root.at("tickets") }
            GemShopShelf { visible: tabs.chosen === 2; widget: root.at("speeds") }
            Column {
                anchors.centerIn: parent
                visible: tabs.chosen === 3
                spacing: 22

                Showcase {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "icons/coupon"
                }
                Paragraph { text: "Have a coupon? Enter its code to claim your gift." }
                Row {
                    spacing: 14

                    TextField {
                        width: 500
                        height: 84
                        widget: root.at("couponField")
                        placeholder: "Coupon code"
                        maximumLength: 64
                        onAccepted: useCoupon.widget.tap()
                    }
                    Button {
                        id: useCoupon
                        widget: root.at("couponUse")
                        text: "Use"
                    }
                }
            }
            GemShopShelf {
                visible: tabs.chosen === 4
                widget: root.at("boosts")

                Button {
                    x: 22
                    y: 22
                    widget: root.at("boostInfoOpen")
                    icon: "icons/info"
                }
            }
            LockCover { widget: root.at("tier2LockedScreen"); text: "Boosts unlock at <sprite=0> Tier 2" }
        }
    }
    Dialog {
        widget: root.at("boostInfo")
        title: "Precious Drops"
        picture.source: "icons/boost-drop"
        message.widget: root.at("boostInfoText")

        Button { widget: root.at("boostInfoClose"); text: "OK" }
    }
}

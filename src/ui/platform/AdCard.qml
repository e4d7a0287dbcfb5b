import QtQuick
import Tomewalker

// The game's own ad, which takes the whole screen.
Group {
    id: root

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#4B2C7A" }
            GradientStop { position: 1; color: "#23153A" }
        }

        Blocker {}
    }
    Rectangle {
        id: poster
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -24
        width: picture.width + 28
        height: picture.height + 28
        radius: 14
        color: Theme.gold
        border { width: 4; color: Theme.ink }

        Rectangle {
            anchors.fill: picture
            anchors.margins: -4
            radius: 4
            color: Theme.ink
        }
        Art {
            id: picture
            anchors.centerIn: parent
            width: 960
            height: 480
            source: "ui/ad-card"
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -48
            text: "Madam Whiskers' Potions"
        }
        Sparkles {
            id: fizz
            x: 420
            y: 240
        }
    }
    Timer {
        running: root.visible
        repeat: true
        interval: 1100
        onTriggered: fizz.play()
    }
    Label {
        id: slogan
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: poster.bottom
        anchors.topMargin: 10
        text: "A sip for every quest. Brewed fresh in town!"
        size: 32
    }
    Bar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: slogan.bottom
        anchors.topMargin: 10
        width: 560
        height: 46
        widget: root.at("adCountdown")
        size: 26
    }
    Well {
        x: 2 * Theme.margin
        y: 2 * Theme.margin
        padding: 16
        text: "Ad"
    }
    Button {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 2 * Theme.margin
        widget: root.at("adClose")
        icon: "icons/close"
        radius: 24
    }
}

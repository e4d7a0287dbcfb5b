import QtQuick
import Tomewalker

// Every screen of the game, in layers from back to front.
Group {
    id: root

    Hud {
        anchors.fill: parent
        widget: root.at("hud")
    }

    // Screens and their dialogs.
    Item {
        anchors.fill: parent

    }

    // What may interrupt any screen.
    Item {
        anchors.fill: parent

        LazyScreen { widget: root.at("rewardScreen"); layout: "RewardScreen" }
        LazyScreen { widget: root.at("rewardPopUp"); layout: "RewardPopUp" }
        LazyScreen { widget: root.at("popUp"); layout: "PopUp" }
    }

    // What covers everything.
    Item {
        anchors.fill: parent

        LazyScreen { widget: root.at("loading"); layout: "LoadingCover" }
        LazyScreen { widget: root.at("consent"); layout: "ConsentForm" }
        LazyScreen { widget: root.at("adCard"); layout: "AdCard" }
    }
}

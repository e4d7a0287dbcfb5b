import QtQuick
import Tomewalker

// The world fills the window. Over it the screens are laid out on at least 1280x720, and scaled to fit.
Group {
    id: root

    required property ArtWindow window

    StageView {
        anchors.fill: parent
    }
    Item {
        width: root.width / scale
        height: root.height / scale
        scale: root.window.layoutScale
        transformOrigin: Item.TopLeft

        // Unlike any other screen, the login goes for good, together with its widgets.
        LazyScreen { widget: root.at("loginScene"); layout: "LoginScene"; active: shown }
        // Even a hidden item asks for a new frame when it changes, so the battery saver has the scene's items unloaded.
        LazyScreen { widget: root.at("gameScene"); layout: "GameScene"; suspended: batterySaver.shown; gradual: false }
        LazyScreen { id: batterySaver; widget: root.at("batterySaver"); layout: "BatterySaver"; gradual: false }
    }
}

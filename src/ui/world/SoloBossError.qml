import QtQuick
import Tomewalker

Dialog {
    id: root

    title: "Score not sent"
    picture.source: "icons/warning"
    message.text: "Your damage did not reach the server. Try again, or go to town without a score."

    Button { width: 260; widget: root.at("soloBossGiveUp"); text: "Go to Town" }
    Button { width: 260; widget: root.at("soloBossRetry"); text: "Try Again" }
}

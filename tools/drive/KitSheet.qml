pragma ComponentBehavior: Bound
import QtQuick
import Tomewalker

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

        Modal {
            title: "The kit"
            close: root.at("close")

            Grid {
                columns: 3
                spacing: 4

                Repeater {
                    model: root.at("colors").count

                    Button {
                        required property int index

                        width: 160
                        size: 26
                        widget: root.at("colors").row(index)
                    }
                }
                HudButton {
                    objectName: "mail"
                    icon: "icons/mail"
                    caption: "Inbox"

                    Dot {}
                    Hand { rotation: 90 }
                }
                FigureView {
                    width: 150
                    height: 100
                    widget: root.at("portrait")
                    clipName: "Idle"
                }
            }
            Bar { y: 380; width: 488; widget: root.at("bar") }
            Slider { y: 412; width: 488; widget: root.at("slider") }
            TextField { y: 498; width: 488; widget: root.at("input"); placeholder: "Your name" }

            Tabs { id: tabs; x: 510; width: 590; widget: root.at("tabs") }
            Inset {
                x: 510
                y: 92
                width: 630
                height: 420

                ScrollList {
                    id: list
                    anchors.fill: parent
                    anchors.margins: 14
                    visible: tabs.chosen === 0
                    widget: root.at("list")

                    delegate: ListRow {
                        id: row

                        required property int index

                        width: list.rowWidth
                        height: list.rowHeight
                        widget: list.row(index)
                        cell.icon: at("title").icon
                        cell.badge: index + 1
                        title.widget: at("title")
                        description.widget: at("description")
                        description.icon: "icons/coin"

                        Button { width: 180; widget: row.at("buy"); icon: "icons/coin"; caption: "Read" }
                    }
                }
                Grid {
                    anchors.centerIn: parent
                    visible: tabs.chosen === 1
                    columns: 5
                    spacing: 14

                    Repeater {
                        model: root.at("cells").count

                        Pressable {
                            id: cell

                            required property int index

                            width: 104
                            height: 104
                            widget: root.at("cells").row(index)

                            Frame {
                                anchors.fill: parent
                                icon: cell.widget.icon
                                stars: icon ? cell.widget.value : 0
                                badge: cell.widget.text
                            }
                        }
                    }
                }
                Showcase {
                    anchors.centerIn: parent
                    visible: tabs.chosen === 2
                    source: "gear/helmet-15"
                }
            }
            Well { x: 510; y: 526; width: 630; widget: root.at("status"); icon: "icons/gem" }
        }
        Confirmation {
            widget: root.at("question")
            message.text: "Would you like to see a <color=green>banner</color>?"
            yes.widget: at("yes")
            no.widget: at("no")
        }
        Banner { y: 200; visible: text !== ""; widget: root.at("banner"); text: widget.text; icon: "icons/star" }
    }
}

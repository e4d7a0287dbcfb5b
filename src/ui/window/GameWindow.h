#pragma once

#include "shell/widgets/Widget.h"
#include "ui/window/ArtWindow.h"

namespace ui
{
/// The game's window: it shows a stage with a tree of widgets over it, and hands them the player's touches. Both must
/// outlive it.
class GameWindow : public ArtWindow
{
public:
    GameWindow(engine::Stage& stage, shell::Widget& root, QSize size,
               const QUrl& layout = QUrl("qrc:/qt/qml/Tomewalker/Main.qml"));
    ~GameWindow() override;
};
}

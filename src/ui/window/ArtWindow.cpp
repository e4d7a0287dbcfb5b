#include "ui/window/ArtWindow.h"

namespace ui
{
ArtWindow::ArtWindow(engine::Stage& stage) : stage(stage), artwork(stage.library.content)
{
    connect(this, &QWindow::widthChanged, this, &ArtWindow::scaleChanged);
    connect(this, &QWindow::heightChanged, this, &ArtWindow::scaleChanged);
    connect(this, &QWindow::screenChanged, this, &ArtWindow::scaleChanged);
}

double ArtWindow::LayoutScale() const
{
    return std::max(std::min(width() / 1280.0, height() / 720.0), 0.1);
}
}

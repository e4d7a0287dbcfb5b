#include "ui/items/StageView.h"

#include "ui/window/ArtWindow.h"

namespace ui
{
Sprites StageView::Frame(ArtWindow& window)
{
    const double scale = height() / 720;
    Sprites sprites = painter->Frame(width() / scale, scale * window.effectiveDevicePixelRatio(), window.IsSoftware(),
                                     window.spreadsWork);
    // Behind a panel the world is framed again only when asked to, and what is being drawn must still come.
    if (painter->HasLeftOut())
        FrameAgain();
    for (Sprite& sprite : sprites)
        sprite.transform *= QTransform::fromScale(scale, scale);
    return sprites;
}

void StageView::Attach(ArtWindow& window)
{
    painter.emplace(window.artwork, window.stage);
    connect(&window, &ArtWindow::advanced, this,
            [this, &window, &stage = window.stage]
            {
                setVisible(stage.isShown);
                if (stage.isShown && !window.IsWorldCovered() && !window.HasCollectedGarbage())
                    Changed();
            });
}
}

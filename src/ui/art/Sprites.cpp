#include "ui/art/Sprites.h"

#include <QPainter>

namespace ui
{
void Paint(QPainter& painter, const Sprites& sprites)
{
    for (const Sprite& sprite : sprites)
    {
        painter.save();
        painter.setTransform(sprite.transform, true);
        painter.setOpacity(sprite.opacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, sprite.isSmooth);
        painter.drawImage(sprite.raster.bounds, sprite.raster.image);
        painter.restore();
    }
}
}

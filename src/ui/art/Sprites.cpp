#include "ui/art/Sprites.h"

#include "ui/art/Blit.h"

#include <QPainter>

namespace ui
{
void Paint(QPainter& painter, const Sprites& sprites)
{
    const auto* const target = dynamic_cast<const QImage*>(painter.device());
    const bool canBlit = target != nullptr && CanBlitOn(*target);
    const QTransform world = painter.worldTransform();
    const QTransform toPixels = painter.deviceTransform();
    const double opacity = painter.opacity();

    painter.save();
    painter.setWorldTransform(toPixels.inverted() * world);
    const QRegion clip = painter.hasClipping() || !canBlit ? painter.clipRegion() : target->rect();
    for (const Sprite& sprite : sprites)
    {
        const auto& [image, bounds] = sprite.raster;
        const QTransform placed =
            QTransform(bounds.width() / image.width(), 0, 0, bounds.height() / image.height(), bounds.x(), bounds.y()) *
            sprite.transform;
        if (sprite.isSmooth && canBlit)
        {
            Blit(*target, clip, image, placed * toPixels, static_cast<float>(opacity * sprite.opacity));
            continue;
        }
        painter.setWorldTransform(placed * world);
        painter.setOpacity(opacity * sprite.opacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, sprite.isSmooth);
        painter.drawImage(0, 0, image);
    }
    painter.restore();
}
}

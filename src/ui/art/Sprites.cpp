#include "ui/art/Sprites.h"

#include "ui/art/Blit.h"

#include <QPainter>

#include <cmath>

namespace ui
{
void Paint(QPainter& painter, const Sprites& sprites, Crew& crew)
{
    const auto* const target = dynamic_cast<const QImage*>(painter.device());
    const bool canBlit = target != nullptr && CanBlitOn(*target);
    const QTransform world = painter.worldTransform();
    const QTransform toPixels = painter.deviceTransform();
    const double opacity = painter.opacity();

    painter.save();
    painter.setWorldTransform(toPixels.inverted() * world);
    const QRegion clip = painter.hasClipping() || !canBlit ? painter.clipRegion() : target->rect();
    // Each run of sprites for `Blit` is blended at once, so that the crew shares it out in one go.
    std::vector<Blitted> blitted;
    const auto blitAll = [&]
    {
        if (!blitted.empty())
            Blit(*target, clip, blitted, crew);
        blitted.clear();
    };
    for (const Sprite& sprite : sprites)
    {
        const auto& [image, bounds] = sprite.raster;
        const QTransform placed =
            QTransform(bounds.width() / image.width(), 0, 0, bounds.height() / image.height(), bounds.x(), bounds.y()) *
            sprite.transform;
        // What lies pixel on pixel is copied, which is faster, and keeps the outermost pixels that `Blit` leaves out.
        const QTransform onTarget = placed * toPixels;
        const bool isPixelOnPixel = onTarget.type() <= QTransform::TxTranslate &&
                                    onTarget.dx() == std::round(onTarget.dx()) &&
                                    onTarget.dy() == std::round(onTarget.dy());
        if (sprite.isSmooth && canBlit && !isPixelOnPixel)
        {
            blitted.push_back({image, onTarget, static_cast<float>(opacity * sprite.opacity)});
            continue;
        }
        blitAll();
        painter.setWorldTransform(placed * world);
        painter.setOpacity(opacity * sprite.opacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, sprite.isSmooth);
        painter.drawImage(0, 0, image);
    }
    blitAll();
    painter.restore();
}
}

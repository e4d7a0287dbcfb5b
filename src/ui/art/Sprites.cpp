#include "ui/art/Sprites.h"

#include "ui/art/Blit.h"

#include <QPainter>

#include <cmath>
#include <optional>

namespace ui
{
namespace
{
constexpr int mostCopiedParts = 64;
}

void Paint(QPainter& painter, const Sprites& sprites, Crew& crew)
{
    const auto* const target = dynamic_cast<const QImage*>(painter.device());
    const bool canBlit = target != nullptr && CanBlitOn(*target);
    const QTransform world = painter.worldTransform();
    const QTransform toPixels = painter.deviceTransform();
    const double opacity = painter.opacity();

    painter.save();
    // Under this, the painter's own coordinates are the target's pixels.
    const QTransform asPixels = toPixels.inverted() * world;
    painter.setWorldTransform(asPixels);
    const QRegion clip = painter.hasClipping() || !canBlit ? painter.clipRegion() : target->rect();
    // What is copied, and what lies before a run of sprites for `Blit`: the crew paints it beneath the run, a band of
    // rows at a time, and blends each band as soon as it is painted.
    struct Copy
    {
        const Sprite* sprite;
        QTransform placed;
        QTransform onTarget;
        /// Where it lies on the target.
        QRectF reach;
        /// Then sampling does not matter.
        bool isPixelOnPixel;
    };
    std::vector<Copy> copied;
    std::vector<Blitted> blitted;
    const QPainter::CompositionMode mode = painter.compositionMode();
    const QPainter::RenderHints hints = painter.renderHints();
    const auto draw = [&](QPainter& on, const Copy& each, const QTransform& placedOn)
    {
        on.setWorldTransform(placedOn);
        // Each change of state costs QPainter about as much as a small copy, even when it changes nothing.
        if (const double wanted = opacity * each.sprite->opacity; on.opacity() != wanted)
            on.setOpacity(wanted);
        if (!each.isPixelOnPixel && on.testRenderHint(QPainter::SmoothPixmapTransform) != each.sprite->isSmooth)
            on.setRenderHint(QPainter::SmoothPixmapTransform, each.sprite->isSmooth);
        on.drawImage(0, 0, each.sprite->raster.image);
    };
    const auto copy = [&](const QRect& band)
    {
        const bool isWhole = !canBlit || band == target->rect();
        const QRegion within = isWhole ? clip : clip & band;
        // Under a clip of one rectangle QPainter copies only what lies inside, but under several, such as the edges
        // around a dialog, it goes over the whole picture: so up to a few dozen, each rectangle is painted alone.
        const bool isSplit = canBlit && within.rectCount() > 1 && within.rectCount() <= mostCopiedParts;
        if (isWhole && !isSplit)
        {
            for (const Copy& each : copied)
                draw(painter, each, each.placed * world);
            return;
        }
        if (within.isEmpty())
            return;
        // A band is painted on one of the crew's threads, beside the others, so it has a painter of its own on the
        // same pixels. Under it, as under this painter with `asPixels`, coordinates are the target's pixels.
        std::optional<QImage> shared;
        std::optional<QPainter> own;
        if (!isWhole)
        {
            shared.emplace(const_cast<uchar*>(target->constBits()), target->width(), target->height(),
                           target->bytesPerLine(), target->format());
            own.emplace(&*shared);
            own->setCompositionMode(mode);
            own->setRenderHints(hints);
        }
        QPainter& on = isWhole ? painter : *own;
        // The parts do not overlap, so each is painted whole, under its own clip, before the next.
        const auto drawPart = [&](const QRect& part)
        {
            on.setWorldTransform(isWhole ? asPixels : QTransform());
            if (isSplit)
                on.setClipRect(part);
            else
                on.setClipRegion(within);
            for (const Copy& each : copied)
                if (each.reach.intersects(part))
                    draw(on, each, isWhole ? each.placed * world : each.onTarget);
        };
        if (isSplit)
            for (const QRect& part : within)
                drawPart(part);
        else
            drawPart(band);
        if (isWhole)
        {
            painter.setWorldTransform(asPixels);
            painter.setClipRegion(clip);
        }
    };
    const auto paintAll = [&]
    {
        if (blitted.empty())
            copy(canBlit ? target->rect() : QRect());
        else
            Blit(*target, clip, blitted, crew, copy);
        copied.clear();
        blitted.clear();
    };
    for (const Sprite& sprite : sprites)
    {
        const QImage& image = sprite.raster.image;
        const QTransform placed = sprite.raster.FromPixels() * sprite.transform;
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
        if (!blitted.empty())
            paintAll();
        copied.push_back({&sprite, placed, onTarget, onTarget.mapRect(QRectF(image.rect())), isPixelOnPixel});
    }
    paintAll();
    painter.restore();
}
}

#pragma once

#include <QImage>
#include <QRegion>
#include <QTransform>

namespace ui
{
/// Whether `Blit` can draw on this image, on this processor. Where it cannot, QPainter does the work.
bool CanBlitOn(const QImage& target);

/// Blends a turned and scaled image over the part of `target` inside `clip`, with bilinear sampling. `transform` maps
/// the source's pixels to the target's, and the source's outermost half pixel is left out.
///
/// QPainter does the same several times more slowly: it spreads even a small image over its thread pool, and a fight is
/// well over a hundred small images.
void Blit(const QImage& target, const QRegion& clip, const QImage& source, const QTransform& transform, float opacity);
}

#pragma once

#include "ui/art/Crew.h"

#include <QImage>
#include <QRegion>
#include <QTransform>

#include <functional>
#include <span>

namespace ui
{
/// Whether `Blit` can draw on this image, on this processor. Where it cannot, QPainter does the work.
bool CanBlitOn(const QImage& target);

/// A picture for `Blit`. `transform` maps the source's pixels to the target's.
struct Blitted
{
    const QImage& source;
    QTransform transform;
    float opacity;
};

/// Paints what lies beneath the pictures in one band of the target's rows. It is called for the whole target on this
/// thread, or for bands that do not overlap on any thread of the crew, several at once.
using Beneath = std::function<void(const QRect& band)>;

/// Blends turned and scaled images one over the other onto the part of `target` inside `clip`, with bilinear sampling.
/// The source's outermost half pixel is left out. The crew shares out the target's rows when there is much to blend:
/// each thread then paints a band's `beneath` and blends onto it.
///
/// QPainter does the same several times more slowly: it spreads even a small image over its thread pool, and a fight is
/// well over a hundred small images.
void Blit(const QImage& target, const QRegion& clip, std::span<const Blitted> pictures, Crew& crew,
          const Beneath& beneath = {});

/// Lays one premultiplied colour over the part of `target` inside `clip`, as a see-through rectangle such as a dialog's
/// shade. QPainter shares out each such fill of more than a few rows to its thread pool, and waits for it: over a world
/// that moves, a dialog's shade took about as long as all the rest that the frame painted.
void FillOver(const QImage& target, const QRegion& clip, QRgb color);
}

#pragma once

#include "ui/art/Artwork.h"

#include <QTransform>

class QPainter;

namespace ui
{
class Crew;

/// One picture of a frame. A frame is a list of these, back to front.
struct Sprite
{
    Raster raster;
    /// From the raster's own coordinates to the item's.
    QTransform transform;
    float opacity = 1;
    /// Off for what lies pixel on pixel, which a software renderer then simply copies.
    bool isSmooth = true;
};

using Sprites = std::vector<Sprite>;

/// Paints a frame in software, with the crew's help where there is much to paint.
void Paint(QPainter& painter, const Sprites& sprites, Crew& crew);
}

/*
 * Paints plates from back to front: lip, face, gloss, glint and outline. Plate gathers its
 * properties into a PlateLook and hands it to PlateImage, which calls Paint only when the artwork
 * has no picture under that key, so equal plates share one. The look is packed and unpacked by
 * position, so its fields must keep the same order everywhere.
 */
#include "ui/items/Plate.h"

#include "ui/art/CacheKey.h"
#include "ui/window/ArtWindow.h"

#include <QPainter>
#include <QPainterPath>

namespace ui
{
namespace
{
QImage Paint(const PlateLook& look, QSizeF size, double pixelRatio)
{
    const auto& [color, lipColor, glossColor, glowColor, outlineColor, lip, outline, radius] = look;
    QImage image = TransparentImage((size * pixelRatio).toSize());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Taken from the rounded image, not from the ratio, so the plate fills it exactly: 10.3 units
    // at 1.5 make 15 pixels and a scale of about 1.456.
    painter.scale(image.width() / size.width(), image.height() / size.height());

    // A stroke lies half on each side of its path, so an outline of 4 needs an inset of 2 to stay
    // inside the image.
    const QRectF body = QRectF({}, size).adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2);
    // A plate of 100 by 30 with outline 4 has a body 26 high, which cuts a radius of 18 to 13;
    // with a lip of 6 the face is 20 high and gets 10.
    const double corner = std::min({radius, body.width() / 2, body.height() / 2});
    const auto rounded = [](const QRectF& box, double by)
    {
        QPainterPath path;
        by = std::min(by, box.height() / 2);
        path.addRoundedRect(box, by, by);
        return path;
    };

    const QRectF face = body.adjusted(0, 0, 0, -lip);
    QRadialGradient glow(face.center(), 0.62 * std::max(face.width(), face.height()));
    glow.setStops({{0, glowColor}, {1, color}});
    if (lip > 0)
        painter.fillPath(rounded(body, corner), lipColor);
    painter.fillPath(rounded(face, corner), glowColor.alpha() > 0 ? QBrush(glow) : QBrush(color));

    if (glossColor.alpha() > 0)
    {
        painter.setOpacity(0.5);
        painter.fillPath(
            rounded({body.left() + 6, body.top() + 6, body.width() - 12, face.height() * 0.42}, corner - 6),
            glossColor);
        const QPointF start = body.topLeft() + QPointF(1, 1) * std::max(9.0, corner * 0.38);
        QPainterPath glint(start + QPointF(0, 11));
        glint.quadTo(start, start + QPointF(12, 0));
        painter.setOpacity(0.85);
        painter.strokePath(glint, QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
        // Otherwise the outline would come out at 0.85.
        painter.setOpacity(1);
    }
    if (outline > 0)
        painter.strokePath(rounded(body, corner), QPen(outlineColor, outline));
    painter.end();
    return image;
}
}

QImage PlateImage(Artwork& artwork, const PlateLook& look, QSizeF size, double pixelRatio)
{
    // Holds each value that Paint reads, since two looks that differ only in one left out would
    // share a picture.
    const QString key = CacheKey(u"plate")
                            .Fraction(size.width())
                            .Fraction(size.height())
                            .Fraction(pixelRatio)
                            .Number(look.color.rgba())
                            .Number(look.lipColor.rgba())
                            .Number(look.glossColor.rgba())
                            .Number(look.glowColor.rgba())
                            .Number(look.outlineColor.rgba())
                            .Fraction(look.lip)
                            .Fraction(look.outline)
                            .Fraction(look.radius);
    return artwork.Cached(key, [&] { return Paint(look, size, pixelRatio); });
}

Plate::Plate(QQuickItem* parent) : SpriteItem(parent)
{
    connect(this, &Plate::changed, this, &Plate::Changed);
}

Sprites Plate::Frame(ArtWindow& window)
{
    const double ratio = window.PixelRatio();
    return Centred(PlateImage(window.artwork,
                              {color, lipColor, glossColor, glowColor, outlineColor, lip, outline, radius}, size(),
                              ratio),
                   ratio);
}
}

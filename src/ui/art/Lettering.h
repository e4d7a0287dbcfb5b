#pragma once

#include "ui/art/Artwork.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>

#include <functional>

namespace ui
{
/// The game's one font. `LoadFont` must have run.
QFont GameFont(int pixelSize);
void LoadFont(const engine::Content& content);

/// Markup laid out in the game's font, ready to be painted once into a texture with its thick outline.
class Lettering
{
public:
    static constexpr int smallestSize = 22;

    struct Style
    {
        int size = 26;
        QColor color = Qt::white;
        /// Without the outline it is dark text for a light ground.
        bool isOutlined = true;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool wraps = false;
        /// The drawings that `<sprite=0>`, `<sprite=1>` and so on stand for.
        QStringList sprites;
    };

    /// A text too large for its `room` shrinks as far as `smallestSize`, and a line still too long is cut short with an
    /// ellipsis. A side of the room that is 0 sets no limit.
    Lettering(const QString& markup, Style style, QSizeF room = {0, 0});

    QSizeF Size() const { return size; }
    int FontSize() const { return style.size; }
    bool IsCut() const { return isCut; }
    /// The letters, in runs of one colour.
    const std::vector<std::pair<QGlyphRun, QColor>>& Glyphs() const { return glyphs; }

    /// The raster reaches a little beyond `Size`, whose top left corner is its origin.
    Raster Paint(Artwork& artwork, double pixelRatio) const;
    /// Paints the pictures of the glyphs that `Paint` will need and the artwork does not keep yet, at least one and
    /// then for as long as `hasTime` allows. Whether all are ready.
    bool Prepare(Artwork& artwork, double pixelRatio, const std::function<bool()>& hasTime) const;

    /// What glyphs are stamped with: their outline, or their face.
    struct Brush
    {
        QColor color;
        double strokeWidth;
    };

private:
    struct Span
    {
        QString text;
        std::optional<QColor> color;
        std::string icon;
    };

    double OutlineWidth() const;
    /// Where the text's top left corner lies in its raster.
    QPointF Origin(double pixelRatio) const;
    /// Calls `stamp` with each run of glyphs in the order in which `Paint` stamps them, with its brush and its origin,
    /// until it returns false. Whether it never did.
    bool ForEachStamp(const std::function<bool(const QGlyphRun&, const Brush&, QPointF)>& stamp,
                      double pixelRatio) const;
    void LayOut(const std::vector<Span>& spans, double width);

    Style style;
    QSizeF size;
    bool isCut = false;
    std::vector<std::pair<QGlyphRun, QColor>> glyphs;
    std::vector<std::pair<std::string, QRectF>> icons;
};
}

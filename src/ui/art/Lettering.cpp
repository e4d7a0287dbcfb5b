/*
 * Lays out marked-up text with icons, shrinks and then cuts it until it fits its room, and paints
 * it into a raster. The constructor parses the markup into spans and calls LayOut as often as
 * needed; the last call leaves the glyph runs, icon boxes and size that painting reads. Prepare
 * and Paint both walk the text through ForEachStamp, so they ask for the same cached glyph images.
 * Prepare can thus spread the slow stroking over several frames, after which Paint mostly copies
 * pixels. Layout is in units of the font's size, and the pixel ratio comes in only when stamping.
 */
#include "ui/art/Lettering.h"

#include "engine/text/Markup.h"
#include "ui/art/CacheKey.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace ui
{
namespace
{
// As shares of the font's size.
constexpr double lineHeight = 1.25;
// The same as the line height, so an icon fills its line from top to bottom without reaching into
// the next.
constexpr double iconSize = 1.25;
constexpr double iconGap = 0.14;
constexpr double emboldening = 0.035;
constexpr double outlineDrop = 0.05;

// Stands for an icon in the text, so that wrapping and alignment count it like a letter.
constexpr QChar iconPlaceholder = QChar::Nbsp;

/// Stroking a glyph is slow, so each is painted once, at two positions within a pixel, and stamped from then on. With
/// no painter it only makes sure that the stamps are painted, for as long as `hasTime` allows, and says whether they
/// all are.
bool Stamp(QPainter* painter, Artwork& artwork, const QGlyphRun& run, const Lettering::Brush& brush, QPointF origin,
           double ratio, const std::function<bool()>& hasTime = {})
{
    const QRawFont font = run.rawFont();
    const QString prefix = CacheKey(font.familyName())
                               .Fraction(font.pixelSize())
                               .Fraction(ratio)
                               .Fraction(brush.strokeWidth)
                               .Number(brush.color.rgba());
    const auto indexes = run.glyphIndexes();
    const auto positions = run.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i)
    {
        const QPointF at = (origin + positions[i]) * ratio;
        // Rounds x to half a pixel and y to a whole one. An x of 10.3 gives 21 halves: the stamp
        // drawn half a pixel to the right, placed at pixel 10. This relies on x not being
        // negative.
        const int halves = qRound(at.x() * 2);
        // The half step takes the lowest bit, so glyph 36 has the numbers 72 and 73.
        const QString key = CacheKey(prefix).Number(indexes[i] * 2 + halves % 2);
        if (painter == nullptr && artwork.IsCached(key))
            continue;
        // Asked only for a stamp that is missing, and only without a painter, so Paint can leave
        // hasTime empty.
        if (painter == nullptr && !hasTime())
            return false;
        const auto paint = [&]
        {
            const QTransform toPixels(ratio, 0, 0, ratio, halves % 2 * 0.5, 0);
            const QPainterPath path = toPixels.map(font.pathForGlyph(indexes[i]));
            // Half the stroke lies outside the path, and one more pixel leaves room for its
            // smoothed edge.
            const double reach = brush.strokeWidth * ratio / 2 + 1;
            const QRect box = path.boundingRect().adjusted(-reach, -reach, reach, reach).toAlignedRect();
            QImage image = TransparentImage(box.size());
            // The offset travels with the cached image and tells where its corner lies from the
            // glyph's origin.
            image.setOffset(box.topLeft());
            QPainter glyphPainter(&image);
            glyphPainter.setRenderHint(QPainter::Antialiasing);
            glyphPainter.translate(-box.topLeft());
            glyphPainter.setPen({brush.color, brush.strokeWidth * ratio, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
            glyphPainter.setBrush(brush.color);
            glyphPainter.drawPath(path);
            glyphPainter.end();
            return image;
        };
        const QImage image = artwork.Cached(key, paint);
        if (painter != nullptr)
            painter->drawImage(QPoint(halves / 2, qRound(at.y())) + image.offset(), image);
    }
    return true;
}
}

QFont GameFont(int pixelSize)
{
    QFont font(QStringLiteral("Quicksand"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Must run before text is laid out, since GameFont asks for the family by name and Qt would
// otherwise substitute another font.
void LoadFont(const engine::Content& content)
{
    const std::string_view bytes = content.Read("fonts/Quicksand-Bold.ttf");
    QFontDatabase::addApplicationFontFromData(QByteArray(bytes.data(), std::ssize(bytes)));
}

Lettering::Lettering(const QString& markup, Style textStyle, QSizeF room) : style(std::move(textStyle))
{
    std::vector<Span> spans;
    for (const engine::TextRun& run : engine::ParseMarkup(markup.toStdString()))
    {
        // QTextLayout breaks lines at a line separator, not at a newline. A sprite with neither a
        // name nor an entry in the style is left out.
        if (!run.sprite)
            spans.push_back({QString::fromStdString(run.text).replace('\n', QChar::LineSeparator),
                             run.color ? std::optional(QColor(run.color->rgb)) : std::nullopt});
        else if (!run.spriteName.empty())
            spans.push_back({iconPlaceholder, {}, "icons/" + run.spriteName});
        else if (const QString icon = style.sprites.value(*run.sprite); !icon.isEmpty())
            spans.push_back({iconPlaceholder, {}, icon.toStdString()});
    }

    // A room of zero sets no limit. The half unit allows for the size being rounded up: text 100
    // wide still fits a room of 99.6.
    const auto isTooWide = [&] { return room.width() > 0 && size.width() > room.width() + 0.5; };
    const auto isTooHigh = [&] { return style.wraps && room.height() > 0 && size.height() > room.height() + 0.5; };
    LayOut(spans, room.width());
    // The size in the style itself shrinks, so outline, line step and margin follow it. Cutting
    // starts only once the smallest size is still too large.
    while ((isTooWide() || isTooHigh()) && style.size > smallestSize)
    {
        style.size = std::max(style.size - 2, smallestSize);
        LayOut(spans, room.width());
    }
    while ((isTooWide() || isTooHigh()) && !spans.empty())
    {
        isCut = true;
        QString& last = spans.back().text;
        // Takes a sixteenth at a time, so that long text needs few layouts: 48 characters lose 3,
        // and fewer than 32 lose one. An icon is a single character and goes whole.
        last.chop(std::max<qsizetype>(last.size() / 16, 1));
        if (last.isEmpty())
            spans.pop_back();
        // The ellipsis goes on a copy, or the next turn would cut it instead of the text.
        auto shortened = spans;
        shortened.push_back({QStringLiteral("…")});
        LayOut(shortened, room.width());
    }
}

double Lettering::OutlineWidth() const
{
    return style.isOutlined ? 1.2 + 0.095 * style.size : 0;
}

void Lettering::LayOut(const std::vector<Span>& spans, double width)
{
    const QFont font = GameFont(style.size);
    QTextCharFormat iconFormat;
    iconFormat.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    // Letter spacing is added to the placeholder's own advance, so that both make up the icon and
    // its gap. At size 40 that is 55.6: a placeholder 10 wide gets 45.6 more.
    iconFormat.setFontLetterSpacing((iconSize + iconGap) * style.size -
                                    QFontMetricsF(font).horizontalAdvance(iconPlaceholder));
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const Span& span : spans)
    {
        // A format of its own also keeps a ligature from reaching across a change of colour.
        formats.append({static_cast<int>(text.size()), static_cast<int>(span.text.size()),
                        span.icon.empty() ? QTextCharFormat() : iconFormat});
        text += span.text;
    }

    QTextLayout layout(text, font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFormats(formats);
    // Keeps the shaped text after endLayout, as the glyph runs and cursor positions are read
    // below.
    layout.setCacheEnabled(true);

    constexpr double unlimited = 1e6;
    const double inset = OutlineWidth();
    const double step = lineHeight * style.size;
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        // The outline takes its width from both sides. Without wrapping, lines still end at line
        // separators.
        line.setLineWidth(style.wraps && width > 0 ? width - 2 * inset : unlimited);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();

    // The share of the slack that goes to a line's left. Slack is measured against the widest
    // line, not the room: with 200 and 120, centring moves the line by 40.
    const double shift = style.alignment & Qt::AlignHCenter ? 0.5 : style.alignment & Qt::AlignRight ? 1 : 0;
    for (int i = 0; i < layout.lineCount(); ++i)
    {
        QTextLine line = layout.lineAt(i);
        // Baselines are set from the font's size alone: at size 40 they lie at 38.4, 88.4 and so
        // on. A line is positioned by its top, hence the ascent taken off. This has to precede
        // reading the glyph runs, which carry the positions.
        const double baseline = i * step + 0.96 * style.size;
        line.setPosition({inset + (widest - line.naturalTextWidth()) * shift, baseline - line.ascent()});
    }
    size = {text.isEmpty() ? 0 : std::ceil(widest + 2 * inset), std::ceil(layout.lineCount() * step)};

    glyphs.clear();
    icons.clear();
    for (std::size_t i = 0; i < spans.size(); ++i)
    {
        const Span& span = spans[i];
        // There is one format for each span, in the same order, so its start is also the span's.
        const int start = formats[static_cast<qsizetype>(i)].start;
        if (!span.icon.empty())
        {
            const QTextLine line = layout.lineForTextPosition(start);
            const double side = iconSize * style.size;
            icons.emplace_back(span.icon,
                               QRectF(line.cursorToX(start) - inset / 2, line.lineNumber() * step, side, side));
            continue;
        }
        // Without an outline, a colour from the markup is darkened to 2.5 times less brightness,
        // while the style's own is used as it is.
        const QColor color = !span.color ? style.color : style.isOutlined ? *span.color : span.color->darker(250);
        for (const QGlyphRun& run : layout.glyphRuns(start, static_cast<int>(span.text.size())))
            glyphs.emplace_back(run, color);
    }
}

QPointF Lettering::Origin(double pixelRatio) const
{
    // Rounded up to whole pixels of the target: size 30 at a ratio of 1.5 gives 12 pixels, or 8
    // units.
    const double margin = std::ceil(0.25 * style.size * pixelRatio) / pixelRatio;
    return {margin, margin};
}

bool Lettering::ForEachStamp(const std::function<bool(const QGlyphRun&, const Brush&, QPointF)>& stamp,
                             double pixelRatio) const
{
    const QPointF origin = Origin(pixelRatio);
    // All outlines go down before any fill, or a glyph's outline would cover its neighbour. The
    // stroke is centred on the glyph's edge, so it is twice as wide as the outline that shows.
    if (style.isOutlined)
        for (const double drop : {outlineDrop * style.size, 0.0})
            for (const auto& [run, color] : glyphs)
                if (!stamp(run, {ink, 2 * OutlineWidth()}, origin + QPointF(0, drop)))
                    return false;
    for (const auto& [run, color] : glyphs)
        if (!stamp(run, {color, emboldening * style.size}, origin))
            return false;
    return true;
}

bool Lettering::Prepare(Artwork& artwork, double pixelRatio, const std::function<bool()>& hasTime) const
{
    // At least one stamp is painted, however full the frame, so that the text is ready at last.
    bool isFirst = true;
    // Since cached stamps do not ask, the free turn goes to a missing one, and each call makes
    // progress.
    const auto hasTimeLeft = [&] { return std::exchange(isFirst, false) || hasTime(); };
    return ForEachStamp([&](const QGlyphRun& run, const Brush& brush, QPointF at)
                        { return Stamp(nullptr, artwork, run, brush, at, pixelRatio, hasTimeLeft); },
                        pixelRatio);
}

Raster Lettering::Paint(Artwork& artwork, double pixelRatio) const
{
    const QPointF origin = Origin(pixelRatio);
    QImage image = TransparentImage(((size + QSizeF(origin.x(), origin.y()) * 2) * pixelRatio).toSize());
    QPainter painter(&image);
    ForEachStamp([&](const QGlyphRun& run, const Brush& brush, QPointF at)
                 { return Stamp(&painter, artwork, run, brush, at, pixelRatio); },
                 pixelRatio);

    for (const auto& [art, box] : icons)
    {
        const QImage icon = artwork.Fitted(art, (box.size() * pixelRatio).toSize());
        // Centred in its box by the size that the icon really came out at.
        const QPointF corner = (box.center() + origin) * pixelRatio - QPointF(icon.width(), icon.height()) / 2;
        painter.drawImage(corner.toPoint(), icon);
    }
    painter.end();
    // The rectangle starts at minus the margin, so the text's own corner is at zero. It is worked
    // out from the image's whole pixels, which keeps the scale exact after rounding: 174 pixels at
    // a ratio of 1.5 make 116 units.
    return {image, QRectF(-origin, QSizeF(image.size()) / pixelRatio)};
}
}

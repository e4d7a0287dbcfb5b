#include "ui/items/OutlinedText.h"

#include "engine/text/Markup.h"
#include "ui/art/CacheKey.h"
#include "ui/window/ArtWindow.h"

namespace ui
{
OutlinedText::OutlinedText(QQuickItem* parent) : SpriteItem(parent)
{
    connect(this, &OutlinedText::changed, this, &OutlinedText::Measure);
}

QString OutlinedText::PlainText() const
{
    return QString::fromStdString(engine::StripMarkup(text.toStdString()));
}

Lettering OutlinedText::Fitted() const
{
    return {text, Style(), size()};
}

Sprites OutlinedText::Frame(ArtWindow& window)
{
    if (text.isEmpty())
        return {};
    const double ratio = window.PixelRatio();
    // Screens show the same texts again and again, such as a list's numbers when its tab comes back.
    const QString key = KeyFor(size(), ratio);
    std::optional<Lettering> lettering;
    // A new paragraph can need a hundred new glyphs, and then they are painted over several frames.
    if (!window.artwork.IsCached(key) &&
        !lettering.emplace(Fitted()).Prepare(window.artwork, ratio, [&window] { return !window.IsFrameFull(); }))
    {
        Postpone();
        return {};
    }
    return {{window.artwork.CachedRaster(
        key,
        [&]
        {
            if (!lettering)
                lettering = Fitted();
            const QSizeF spare = size() - lettering->Size();
            const double share = alignment == Qt::AlignHCenter ? 0.5 : alignment == Qt::AlignRight ? 1 : 0;
            Raster raster = lettering->Paint(window.artwork, ratio);
            raster.bounds.translate(QPointF((QPointF(spare.width() * share, spare.height() / 2) * ratio).toPoint()) /
                                    ratio);
            return raster;
        })}};
}

QString OutlinedText::KeyFor(QSizeF room, std::optional<double> ratio) const
{
    // The colour and the alignment do not change the size, and a text that changes is often given its new colour
    // after its new words.
    CacheKey key(ratio ? u"text" : u"size");
    if (ratio)
        key.Number(color.rgba()).Number(alignment).Fraction(*ratio);
    return key.Number(fontSize)
        .Number(isOutlined)
        .Number(wraps)
        .Fraction(room.width())
        .Fraction(room.height())
        .Number(sprites.size())
        .Text(sprites.join(' '))
        .Text(text);
}

void OutlinedText::componentComplete()
{
    SpriteItem::componentComplete();
    Measure();
}

void OutlinedText::geometryChange(const QRectF& next, const QRectF& previous)
{
    SpriteItem::geometryChange(next, previous);
    if (wraps && next.width() != previous.width())
        Measure();
}

void OutlinedText::Measure()
{
    if (!isComponentComplete())
        return;
    // A wrapped text takes the width that it is given and asks only for a height.
    const double room = wraps ? width() : 0;
    const auto measure = [&] { return Lettering(text, Style(), {room, 0}).Size(); };
    auto* const artWindow = qobject_cast<ArtWindow*>(window());
    const QSizeF natural = artWindow == nullptr ? measure() : artWindow->artwork.Measured(KeyFor({room, 0}), measure);
    setImplicitSize(wraps ? 0 : natural.width(), natural.height());
    Changed();
}
}

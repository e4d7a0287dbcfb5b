#include "ui/art/Artwork.h"

#include "ui/art/CacheKey.h"

#include <QPainter>
#include <QSvgRenderer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ui
{
namespace
{
constexpr qsizetype documentsKept = 10;
constexpr qsizetype imageBytesKept = 8 << 20;
constexpr qsizetype measuresKept = 4000;

// Room for round joins, which a part's measured extent can miss, and a clear edge for smooth sampling.
constexpr double partMargin = 2;

QString PartOf(const std::string& art)
{
    const std::size_t hash = art.find('#');
    return hash == std::string::npos ? QString() : QString::fromStdString(art.substr(hash + 1));
}

/// Draws the drawing, or one part of it, with `pixelsPerUnit` pixels to each of its units.
Raster Draw(QSvgRenderer& document, const QString& part, double pixelsPerUnit)
{
    const QRectF bounds = part.isEmpty() ? document.viewBoxF() : document.boundsOnElement(part);
    if (bounds.isEmpty())
        return {TransparentImage({}), {}};
    const double margin = part.isEmpty() ? 0 : partMargin;
    const QRectF covered = bounds.adjusted(-margin, -margin, margin, margin);
    QImage image = TransparentImage((covered.size() * pixelsPerUnit).toSize());
    QPainter painter(&image);
    painter.scale(image.width() / covered.width(), image.height() / covered.height());
    const QRectF target({margin, margin}, bounds.size());
    if (part.isEmpty())
        document.render(&painter, target);
    else
        document.render(&painter, part, target);
    painter.end();
    return {image, covered};
}

/// All colours change at once, so that one entry's result is never taken for another's source.
QByteArray Recolored(std::string_view svg, const engine::Palette& palette)
{
    constexpr std::size_t colorLength = 7;
    QByteArray result(svg.data(), std::ssize(svg));
    for (std::size_t at = svg.find('#'); at != std::string_view::npos; at = svg.find('#', at + 1))
        if (const std::string* const color = palette.Find(svg.substr(at, colorLength)))
            color->copy(result.data() + at, colorLength);
    return result;
}
}

QImage TransparentImage(QSize size)
{
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Multiplied(QImage image, engine::Color color)
{
    if (color == engine::Color{})
        return image;
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(qRed(pixel) * qRed(color.rgb) / 255, qGreen(pixel) * qGreen(color.rgb) / 255,
                      qBlue(pixel) * qBlue(color.rgb) / 255, qAlpha(pixel));
    return image;
}

QImage Tinted(QImage image, const QColor& color)
{
    if (color.alpha() == 0)
        return image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

Artwork::Artwork(const engine::Content& content)
    : content(content), documents(documentsKept), images(imageBytesKept), measures(measuresKept)
{
#ifdef __GLIBC__
    // Left to itself, the allocator soon takes even a map's layers from its heap, and never gives that memory back.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
#endif
}

Artwork::~Artwork() = default;

QRectF Artwork::Bounds(const std::string& art, const engine::Palette& palette)
{
    const QSvgRenderer* const document = Open(art, palette);
    if (document == nullptr)
        return {};
    const QString part = PartOf(art);
    return part.isEmpty() ? document->viewBoxF() : document->boundsOnElement(part);
}

Raster Artwork::Render(const std::string& art, double pixelsPerUnit, const engine::Palette& palette)
{
    QSvgRenderer* const document = Open(art, palette);
    if (document == nullptr)
        return {TransparentImage({}), {}};
    return Draw(*document, PartOf(art), pixelsPerUnit);
}

std::function<Raster()> Artwork::RenderJob(const std::string& art, double pixelsPerUnit,
                                           const engine::Palette& palette) const
{
    const std::string path = "art/" + art.substr(0, art.find('#')) + ".svg";
    const auto svg = content.Find(path);
    if (!svg)
    {
        qWarning("There is no drawing \"%s\".", art.c_str());
        return [] { return Raster{TransparentImage({}), {}}; };
    }
    // The job parses a document of its own: a document draws on one thread at a time.
    return [svg = Recolored(*svg, palette), part = PartOf(art), pixelsPerUnit]
    {
        QSvgRenderer document(svg);
        return Draw(document, part, pixelsPerUnit);
    };
}

QImage Artwork::Fitted(const std::string& art, QSize pixels)
{
    return Cached(
        CacheKey(QString::fromStdString(art)).Number(pixels.width()).Number(pixels.height()),
        [&]
        {
            const QSizeF size = Bounds(art).size().expandedTo({1, 1});
            return Render(art, std::min(pixels.width() / size.width(), pixels.height() / size.height())).image;
        });
}

QSvgRenderer* Artwork::Open(const std::string& art, const engine::Palette& palette)
{
    const std::string path = "art/" + art.substr(0, art.find('#')) + ".svg";
    std::string name = path;
    for (const auto& [from, to] : palette)
        name.append(from).append(to);
    const QString key = QString::fromStdString(name);

    if (!documents.contains(key))
    {
        const auto svg = content.Find(path);
        if (!svg)
        {
            qWarning("There is no drawing \"%s\".", art.c_str());
            return nullptr;
        }
        documents.insert(key, new QSvgRenderer(Recolored(*svg, palette)));
    }
    return documents.object(key);
}
}

#include "ui/art/Artwork.h"

#include "ui/art/CacheKey.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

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

std::string PathOf(const std::string& art)
{
    return "art/" + art.substr(0, art.find('#')) + ".svg";
}

QString PartOf(const std::string& art)
{
    const std::size_t hash = art.find('#');
    return hash == std::string::npos ? QString() : QString::fromStdString(art.substr(hash + 1));
}

/// A drawing's view box, or the extent of one part of it.
QRectF ExtentOf(const QSvgRenderer& document, const QString& part)
{
    return part.isEmpty() ? document.viewBoxF() : document.boundsOnElement(part);
}

/// Draws the drawing, or one part of it, with as many pixels to each of its units as `resolution` picks for its size.
Raster Draw(QSvgRenderer& document, const QString& part, const std::function<double(QSizeF)>& resolution)
{
    const QRectF bounds = ExtentOf(document, part);
    if (bounds.isEmpty())
        return {TransparentImage({}), {}};
    const double pixelsPerUnit = resolution(bounds.size());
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

std::function<double(QSizeF)> AtResolution(double pixelsPerUnit)
{
    return [pixelsPerUnit](QSizeF) { return pixelsPerUnit; };
}

/// As large as fits into `pixels`.
std::function<double(QSizeF)> Fitting(QSize pixels)
{
    return [pixels](QSizeF size)
    {
        size = size.expandedTo({1, 1});
        return std::min(pixels.width() / size.width(), pixels.height() / size.height());
    };
}

QString FittedKey(const std::string& art, QSize pixels)
{
    return CacheKey(QString::fromStdString(art)).Number(pixels.width()).Number(pixels.height());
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
    drawers.setMaxThreadCount(std::max(2, QThread::idealThreadCount() / 2));
    // Drawing takes the time that painting leaves. At the same priority, the drawings of a screen that had just opened
    // took cores from the thread that paints and from its crew, and the frames painted meanwhile took longer.
    drawers.setThreadPriority(QThread::IdlePriority);
#ifdef __GLIBC__
    // Left to itself, the allocator soon takes even a map's layers from its heap, and never gives that memory back.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
#endif
}

Artwork::~Artwork() = default;

QRectF Artwork::Bounds(const std::string& art, const engine::Palette& palette)
{
    // A palette changes colours and no shapes.
    if (const auto known = extents.find(art); known != extents.end())
        return known->second;
    const QSvgRenderer* const document = Open(art, palette);
    return extents.emplace(art, document == nullptr ? QRectF() : ExtentOf(*document, PartOf(art))).first->second;
}

std::optional<QRectF> Artwork::BoundsAside(const std::string& art)
{
    if (const auto known = extents.find(art); known != extents.end())
        return known->second;
    if (const auto job = measuring.find(art); job != measuring.end())
    {
        if (!IsDone(job->second))
            return std::nullopt;
        std::future<QRectF> done = std::move(job->second);
        measuring.erase(job);
        return extents.emplace(art, done.get()).first->second;
    }
    const auto svg = Source(art);
    if (!svg)
        return extents.emplace(art, QRectF()).first->second;
    measuring.emplace(art, Start(
                               [svg = *svg, part = PartOf(art)]
                               {
                                   const QSvgRenderer document(Recolored(svg, {}));
                                   return ExtentOf(document, part);
                               }));
    return std::nullopt;
}

Raster Artwork::Render(const std::string& art, double pixelsPerUnit, const engine::Palette& palette)
{
    QSvgRenderer* const document = Open(art, palette);
    if (document == nullptr)
        return {TransparentImage({}), {}};
    return Draw(*document, PartOf(art), AtResolution(pixelsPerUnit));
}

std::future<Raster> Artwork::RenderAside(const std::string& art, double pixelsPerUnit, const engine::Palette& palette,
                                         std::function<QImage(QImage)> finish)
{
    return Aside(art, palette, AtResolution(pixelsPerUnit), std::move(finish));
}

std::future<Raster> Artwork::Aside(const std::string& art, const engine::Palette& palette,
                                   std::function<double(QSizeF)> resolution, std::function<QImage(QImage)> finish)
{
    const auto svg = Source(art);
    if (!svg)
    {
        std::promise<Raster> nothing;
        nothing.set_value({TransparentImage({}), {}});
        return nothing.get_future();
    }
    // The job recolours and parses a document of its own: a document draws on one thread at a time. The content's bytes
    // outlive the jobs, which the pool waits for.
    return Start(
        [svg = *svg, palette, part = PartOf(art), resolution = std::move(resolution), finish = std::move(finish)]
        {
            QSvgRenderer document(Recolored(svg, palette));
            Raster raster = Draw(document, part, resolution);
            if (finish)
                raster.image = finish(std::move(raster.image));
            return raster;
        });
}

QImage Artwork::Fitted(const std::string& art, QSize pixels)
{
    return Cached(FittedKey(art, pixels),
                  [&]
                  {
                      QSvgRenderer* const document = Open(art, {});
                      return document == nullptr ? TransparentImage({})
                                                 : Draw(*document, PartOf(art), Fitting(pixels)).image;
                  });
}

std::optional<QImage> Artwork::FittedAside(const std::string& art, QSize pixels)
{
    // What is done goes to the cache at once, whether or not its item still wants it, so that nothing waits here.
    for (auto job = fitting.begin(); job != fitting.end();)
        if (IsDone(job->second))
        {
            std::future<Raster> done = std::move(job->second);
            const QString key = job->first;
            job = fitting.erase(job);
            const QImage image = done.get().image;
            images.insert(key, new Raster{image, {}}, image.sizeInBytes());
        }
        else
            ++job;

    const QString key = FittedKey(art, pixels);
    if (const Raster* const found = images.object(key))
        return found->image;
    if (!fitting.contains(key))
        fitting.emplace(key, Aside(art, {}, Fitting(pixels), {}));
    return std::nullopt;
}

std::optional<std::string_view> Artwork::Source(const std::string& art) const
{
    const auto svg = content.Find(PathOf(art));
    if (!svg)
        qWarning("There is no drawing \"%s\".", art.c_str());
    return svg;
}

QSvgRenderer* Artwork::Open(const std::string& art, const engine::Palette& palette)
{
    std::string name = PathOf(art);
    for (const auto& [from, to] : palette)
        name.append(from).append(to);
    const QString key = QString::fromStdString(name);

    if (!documents.contains(key))
    {
        const auto svg = Source(art);
        if (!svg)
            return nullptr;
        documents.insert(key, new QSvgRenderer(Recolored(*svg, palette)));
    }
    return documents.object(key);
}
}

#pragma once

#include "engine/core/Color.h"
#include "engine/skeleton/Skeleton.h"

#include <QCache>
#include <QImage>
#include <QTransform>

#include <QThreadPool>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>

class QSvgRenderer;

namespace ui
{
/// The dark colour that everything is outlined in.
inline constexpr QRgb ink = 0xFF3B2231;

/// Pixels, and the rectangle of their drawing's own coordinates that they cover.
struct Raster
{
    QImage image;
    QRectF bounds;

    /// From the image's pixels to the bounds.
    QTransform FromPixels() const
    {
        return {bounds.width() / image.width(), 0, 0, bounds.height() / image.height(), bounds.x(), bounds.y()};
    }
};

QImage TransparentImage(QSize size);

/// Multiplies the colours and keeps the shape.
QImage Multiplied(QImage image, engine::Color color);

/// Mixes a colour into the shape, by that colour's alpha.
QImage Tinted(QImage image, const QColor& color);

/// Whether a job done aside is done, without waiting for it.
template <class Result>
bool IsDone(const std::future<Result>& job)
{
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Turns the drawings of `content/art` into pixels at the size at which they are shown.
class Artwork
{
public:
    explicit Artwork(const engine::Content& content);
    ~Artwork();

    /// A drawing's view box or a part's extent, which is the same in every palette: this one is the palette in which
    /// it is about to be drawn. Empty, after a warning, if there is no such drawing.
    QRectF Bounds(const std::string& art, const engine::Palette& palette = {});
    /// The same, found on one of the artwork's own threads when it is not known yet: none until it is.
    std::optional<QRectF> BoundsAside(const std::string& art);

    /// Draws it anew; the caller keeps the result for as long as it needs it.
    Raster Render(const std::string& art, double pixelsPerUnit, const engine::Palette& palette = {});

    /// `Render` on one of the artwork's own threads; `finish`, if any, then changes the pixels there too.
    std::future<Raster> RenderAside(const std::string& art, double pixelsPerUnit, const engine::Palette& palette = {},
                                    std::function<QImage(QImage)> finish = {});

    /// The drawing as large as fits into `pixels`. Recently used ones are kept.
    QImage Fitted(const std::string& art, QSize pixels);
    /// The same, drawn on one of the artwork's own threads when it is not kept: none until it is ready.
    std::optional<QImage> FittedAside(const std::string& art, QSize pixels);

    /// Makes an image once and keeps it while it is recently used.
    template <class Make>
    QImage Cached(const QString& key, Make make)
    {
        return CachedRaster(key, [&make] { return Raster{make(), {}}; }).image;
    }

    bool IsCached(const QString& key) const { return images.contains(key); }

    /// Runs the job on one of the artwork's own threads.
    template <class Job>
    std::future<std::invoke_result_t<Job>> Start(Job job)
    {
        auto promise = std::make_shared<std::promise<std::invoke_result_t<Job>>>();
        std::future<std::invoke_result_t<Job>> result = promise->get_future();
        drawers.start(
            [promise, job = std::move(job)]
            {
                try
                {
                    promise->set_value(job());
                }
                catch (...)
                {
                    promise->set_exception(std::current_exception());
                }
            });
        return result;
    }

    /// The same for pixels that come with their place, such as a text.
    template <class Make>
    Raster CachedRaster(const QString& key, Make make)
    {
        if (const Raster* const found = images.object(key))
            return *found;
        Raster raster = make();
        images.insert(key, new Raster(raster), raster.image.sizeInBytes());
        return raster;
    }

    /// The size of a text laid out in some style, which the key names: laying out costs nearly as much as painting.
    template <class Make>
    QSizeF Measured(const QString& key, Make make)
    {
        if (const QSizeF* const found = measures.object(key))
            return *found;
        const QSizeF size = make();
        measures.insert(key, new QSizeF(size));
        return size;
    }

private:
    /// The drawing's document as it is stored; none, after a warning, if there is no such drawing.
    std::optional<std::string_view> Source(const std::string& art) const;
    QSvgRenderer* Open(const std::string& art, const engine::Palette& palette);
    std::future<Raster> Aside(const std::string& art, const engine::Palette& palette,
                              std::function<double(QSizeF)> resolution, std::function<QImage(QImage)> finish);

    const engine::Content& content;
    QCache<QString, QSvgRenderer> documents;
    QCache<QString, Raster> images;
    QCache<QString, QSizeF> measures;
    /// A figure is measured whenever it is dressed, and finding a part's extent goes over all of its shapes.
    std::unordered_map<std::string, QRectF> extents;
    /// The extents being found, by their drawings.
    std::unordered_map<std::string, std::future<QRectF>> measuring;
    /// The fitted drawings being drawn, by their keys in `images`.
    std::unordered_map<QString, std::future<Raster>> fitting;
    /// Last, so that it waits for its jobs before the rest goes.
    QThreadPool drawers;
};
}

/*
 * Paints a landscape's sky gradient and layer pictures once, then lays them out as sprites for
 * each view. Finished pictures gather in `rasters` in the landscape's order, so a picture's index
 * there is also its layer's index. Painting can go layer by layer on the calling thread or through
 * jobs on the artwork's threads. Sprites are made only from what is painted so far, so an
 * unfinished backdrop simply lacks its later layers.
 */
#include "ui/art/BackdropPainter.h"

#include "engine/stage/Stage.h"

#include <QPainter>

namespace ui
{
namespace
{
constexpr double screenWidth = 1280;
constexpr double screenHeight = 720;
}

BackdropPainter::BackdropPainter(Artwork& artwork, const engine::Landscape& landscape, double pixelRatio)
    : BackdropPainter(landscape, pixelRatio)
{
    while (PaintLayer(artwork))
    {
    }
}

BackdropPainter::BackdropPainter(engine::Landscape landscape, double pixelRatio)
    : landscape(std::move(landscape)), pixelRatio(pixelRatio),
      sky(4, qRound(screenHeight * pixelRatio), QImage::Format_RGB32)
{
    QLinearGradient gradient(0, 0, 0, sky.height());
    for (const auto& stop : this->landscape.mood.sky)
        gradient.setColorAt(std::clamp(stop.position, 0.0f, 1.0f), QColor(stop.color.rgb));
    QPainter(&sky).fillRect(sky.rect(), gradient);
}

bool BackdropPainter::PaintLayer(Artwork& artwork)
{
    if (IsPainted())
        return false;
    const auto& layer = landscape.layers[rasters.size()];
    Raster raster = artwork.Render(layer.art, pixelRatio, landscape.mood.palette);
    if (!layer.unlit)
        raster.image = Multiplied(std::move(raster.image), landscape.mood.multiply);
    Place(std::move(raster));
    return !IsPainted();
}

bool BackdropPainter::PaintLayersAside(Artwork& artwork)
{
    // Queues everything left once; later calls only collect. `PaintLayer` must not run while jobs
    // wait, or their pictures would land one index too far.
    if (jobs.empty())
        for (std::size_t index = rasters.size(); index < landscape.layers.size(); ++index)
        {
            const auto& layer = landscape.layers[index];
            jobs.push_back(artwork.RenderAside(layer.art, pixelRatio, landscape.mood.palette,
                                               [isLit = !layer.unlit, multiply = landscape.mood.multiply](QImage image)
                                               { return isLit ? Multiplied(std::move(image), multiply) : image; }));
        }
    // Stops at the first unfinished job, even if later ones are done, because `Place` appends and
    // the order must match the layers.
    for (; !jobs.empty() && IsDone(jobs.front()); jobs.pop_front())
        Place(jobs.front().get());
    return IsPainted();
}

void BackdropPainter::Place(Raster raster)
{
    // Rounded to whole pixels, so that its repeats meet without a seam.
    const QPointF corner = QPointF((raster.bounds.topLeft() * pixelRatio).toPoint()) / pixelRatio;
    raster.bounds = {corner, QSizeF(raster.image.size()) / pixelRatio};
    rasters.push_back(std::move(raster));
}

void BackdropPainter::AddBack(Sprites& sprites, const View& view) const
{
    // The gradient runs only downwards, so four columns can be stretched to any width.
    sprites.push_back({.raster = {sky, {0, 0, view.width, screenHeight}}, .isSmooth = false});
    AddLayers(sprites, view, false);
}

void BackdropPainter::AddLayers(Sprites& sprites, const View& view, bool front) const
{
    const auto snap = [this](double value) { return std::round(value * pixelRatio) / pixelRatio; };
    for (std::size_t index = 0; index < rasters.size(); ++index)
    {
        const auto& layer = landscape.layers[index];
        const Raster& raster = rasters[index];
        if (layer.front != front)
            continue;
        const double period = raster.bounds.width();
        double x = (view.width - screenWidth) / 2 - view.camera.x() * layer.parallax -
                   view.time * layer.drift * engine::pixelsPerUnit;
        // Moves the first copy's left edge into (-period, 0]: with a period of 400 and an edge at
        // -900, ceil(-2.25) is -2, which gives -100.
        if (layer.repeat)
            x -= std::ceil((x + raster.bounds.left()) / period) * period;
        if (view.snapsToPixels)
            x = snap(x);
        const double y = snap(-view.camera.y() * layer.parallax);
        // A layer that doesn't repeat still gets its one sprite.
        do
        {
            sprites.push_back({raster, QTransform::fromTranslate(x, y), 1, !view.snapsToPixels});
            x += period;
        } while (layer.repeat && x + raster.bounds.left() < view.width);
    }
}
}

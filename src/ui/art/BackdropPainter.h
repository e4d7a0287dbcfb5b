#pragma once

#include "engine/stage/Landscape.h"
#include "ui/art/Sprites.h"

#include <deque>
#include <future>

namespace ui
{
/// The sky and the parallax layers of one landscape, drawn once for one size of screen.
class BackdropPainter
{
public:
    /// `pixelRatio` is the screen's pixels to each pixel of a picture 720 high.
    BackdropPainter(Artwork& artwork, const engine::Landscape& landscape, double pixelRatio);
    /// Paints only the sky, so that `PaintLayer` can spread the layers over several frames.
    BackdropPainter(engine::Landscape landscape, double pixelRatio);

    /// Paints the next layer. Returns whether any is left.
    bool PaintLayer(Artwork& artwork);
    /// Paints all the layers that are left on the artwork's threads, side by side, and keeps those that are done.
    /// Returns whether all of them are painted.
    bool PaintLayersAside(Artwork& artwork);
    bool IsPainted() const { return rasters.size() == landscape.layers.size(); }

    struct View
    {
        /// In the pixels of a picture 720 high, as are the sprites.
        double width;
        /// From the origin of the world at the camera's usual height, with y down.
        QPointF camera;
        double time;
        /// Copying whole pixels is many times faster in software; a graphics card scrolls more smoothly without.
        bool snapsToPixels;
    };

    void AddBack(Sprites& sprites, const View& view) const;
    void AddFront(Sprites& sprites, const View& view) const { AddLayers(sprites, view, true); }

    /// What the mood makes of buildings and scenery: half as dark as the layers, so that they stand out.
    engine::Color Light() const { return {(landscape.mood.multiply.rgb >> 1U & 0x7F7F7FU) + 0x808080U}; }

private:
    /// Keeps the next layer's picture.
    void Place(Raster raster);
    void AddLayers(Sprites& sprites, const View& view, bool front) const;

    engine::Landscape landscape;
    double pixelRatio;
    QImage sky;
    /// Those of the landscape's layers that are painted, in its order.
    std::vector<Raster> rasters;
    /// The layers after those, while they are being painted aside.
    std::deque<std::future<Raster>> jobs;
};
}

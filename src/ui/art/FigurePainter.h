#pragma once

#include "engine/skeleton/Animator.h"
#include "ui/art/Sprites.h"

#include <future>
#include <unordered_map>

namespace ui
{
/// Turns drawings and posed skeletons into sprites, and keeps their pixels until it is told to let go.
class FigurePainter
{
public:
    explicit FigurePainter(Artwork& artwork) : artwork(artwork) {}

    struct Variant
    {
        const engine::Palette* palette = nullptr;
        engine::Color multiply;
        bool isWhite = false;
    };

    /// The drawing with at least `resolution` pixels to each of its units.
    const Raster& Get(const std::string& art, double resolution, const Variant& variant);
    const Raster& Get(const std::string& art, double resolution) { return Get(art, resolution, {}); }

    struct Placement
    {
        /// From the figure's pixels, with the origin between its feet.
        QTransform transform;
        double resolution = 1;
        float opacity = 1;
        /// How far it is blended towards white.
        float flash = 0;
    };

    void Add(Sprites& sprites, const engine::Animator& animator, const engine::Outfit& outfit,
             const Placement& placement);

    /// The same as `Get`, but a drawing that is not ready is drawn on one of the artwork's threads, and until it is
    /// done this gives null.
    const Raster* GetAside(const std::string& art, double resolution, const Variant& variant);
    /// Whether all the parts that `Add` would need at that resolution are ready; those that are not are drawn aside.
    bool PrepareAside(const engine::Outfit& outfit, double resolution);

    /// What the figure covers at rest.
    QRectF Extent(const engine::Skeleton& skeleton, const engine::Outfit& outfit);
    /// The same, with the extents of parts not measured before found aside: none until all of them are known.
    std::optional<QRectF> ExtentAside(const engine::Skeleton& skeleton, const engine::Outfit& outfit);

    /// Lets go of the pictures, and of those still being drawn.
    void Release();

private:
    static std::string VariantKey(const Variant& variant);
    /// Sets `key` to that of the drawing at that variant and step of resolution.
    void SetKey(const std::string& art, int eighths, const std::string& variantKey);
    const Raster& Get(const std::string& art, double resolution, const Variant& variant, const std::string& variantKey);
    const Raster* GetAside(const std::string& art, double resolution, const Variant& variant,
                           const std::string& variantKey);

    Artwork& artwork;
    std::unordered_map<std::string, Raster> rasters;
    /// The drawings being drawn aside, by the keys that they will have.
    std::unordered_map<std::string, std::future<Raster>> jobs;
    std::string key;
};
}
